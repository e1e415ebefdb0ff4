// Placeholder until the frontend choice exists.
int main() { return 0; }
