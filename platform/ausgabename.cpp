// The file-name rule shared by every writer that replaces the extension of a typed name.
#include "platform/ausgabename.h"

namespace plotrin {

std::string schneideErweiterung(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.find('.', nameStart);
    return std::string(path.substr(0, dot));
}

std::string mitErweiterung(std::string_view path, std::string_view erweiterung)
{
    std::string name = schneideErweiterung(path);
    name += erweiterung;
    return name;
}

}  // namespace plotrin
