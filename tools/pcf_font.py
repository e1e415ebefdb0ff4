"""Reads the glyph bitmaps of an X11 PCF font (optionally gzip-compressed)."""

import gzip
import struct

PCF_PROPERTIES = 1 << 0
PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5

PCF_COMPRESSED_METRICS = 0x100
PCF_BYTE_MASK = 1 << 2  # most significant byte first
PCF_BIT_MASK = 1 << 3   # most significant bit first


class Glyph:
    def __init__(self, left, right, ascent, descent, rows):
        self.left = left        # left side bearing
        self.right = right      # right side bearing
        self.ascent = ascent
        self.descent = descent
        self.rows = rows        # one int per row, bit (width-1) = leftmost pixel
        self.width = right - left


class PcfFont:
    """Glyphs by encoding, with the font's ascent and descent."""

    def __init__(self, path):
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rb") as f:
            self.data = f.read()
        if self.data[:4] != b"\x01fcp":
            raise ValueError(f"{path}: not a PCF font")
        count = struct.unpack_from("<I", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<IIII", self.data, 8 + 16 * i)
            self.tables[kind] = (fmt, size, offset)
        self.properties = self._read_properties()
        self.ascent, self.descent = self._read_ascent_descent()
        metrics = self._read_metrics()
        bitmaps = self._read_bitmaps(metrics)
        self.glyphs = {}
        for code, index in self._read_encodings().items():
            m = metrics[index]
            self.glyphs[code] = Glyph(m[0], m[1], m[3], m[4], bitmaps[index])

    def _table(self, kind):
        fmt, _size, offset = self.tables[kind]
        table_fmt = struct.unpack_from("<I", self.data, offset)[0]
        assert table_fmt == fmt
        endian = ">" if fmt & PCF_BYTE_MASK else "<"
        return fmt, endian, offset + 4

    def _read_properties(self):
        fmt, e, pos = self._table(PCF_PROPERTIES)
        n = struct.unpack_from(e + "I", self.data, pos)[0]
        pos += 4
        props = []
        for _ in range(n):
            name, is_string, value = struct.unpack_from(e + "IbI", self.data, pos)
            props.append((name, is_string, value))
            pos += 9
        pos += (4 - n % 4) % 4
        strings_size = struct.unpack_from(e + "I", self.data, pos)[0]
        pos += 4
        strings = self.data[pos:pos + strings_size]

        def text(offset):
            return strings[offset:strings.index(b"\0", offset)].decode("latin-1")

        result = {}
        for name, is_string, value in props:
            result[text(name)] = text(value) if is_string else value
        return result

    def _read_ascent_descent(self):
        _fmt, e, pos = self._table(PCF_ACCELERATORS)
        return struct.unpack_from(e + "ii", self.data, pos + 8)

    def _read_metrics(self):
        fmt, e, pos = self._table(PCF_METRICS)
        metrics = []
        if fmt & PCF_COMPRESSED_METRICS:
            n = struct.unpack_from(e + "H", self.data, pos)[0]
            pos += 2
            for i in range(n):
                values = struct.unpack_from("5B", self.data, pos + 5 * i)
                metrics.append(tuple(v - 0x80 for v in values))
        else:
            n = struct.unpack_from(e + "I", self.data, pos)[0]
            pos += 4
            for i in range(n):
                metrics.append(struct.unpack_from(e + "5h", self.data, pos + 12 * i))
        return metrics  # left, right, width, ascent, descent

    def _read_bitmaps(self, metrics):
        fmt, e, pos = self._table(PCF_BITMAPS)
        n = struct.unpack_from(e + "I", self.data, pos)[0]
        pos += 4
        offsets = struct.unpack_from(e + f"{n}I", self.data, pos)
        pos += 4 * n
        sizes = struct.unpack_from(e + "4I", self.data, pos)
        pos += 16
        pad = 1 << (fmt & 3)
        unit = 1 << ((fmt >> 4) & 3)
        msb_bit = bool(fmt & PCF_BIT_MASK)
        msb_byte = bool(fmt & PCF_BYTE_MASK)
        data = self.data[pos:pos + sizes[fmt & 3]]
        bitmaps = []
        for i in range(n):
            left, right, _w, ascent, descent = metrics[i]
            width, height = right - left, ascent + descent
            stride = ((width + pad * 8 - 1) // (pad * 8)) * pad
            rows = []
            for r in range(height):
                raw = bytearray(data[offsets[i] + r * stride: offsets[i] + (r + 1) * stride])
                if msb_byte != msb_bit and unit > 1:  # put the bytes into bit order
                    for u in range(0, len(raw), unit):
                        raw[u:u + unit] = raw[u:u + unit][::-1]
                if not msb_bit:
                    raw = bytearray(int(f"{b:08b}"[::-1], 2) for b in raw)
                bits = int.from_bytes(raw, "big") >> (len(raw) * 8 - width) if width else 0
                rows.append(bits)
            bitmaps.append(rows)
        return bitmaps

    def _read_encodings(self):
        fmt, e, pos = self._table(PCF_BDF_ENCODINGS)
        min_col, max_col, min_row, max_row, _default = struct.unpack_from(e + "5H", self.data, pos)
        pos += 10
        cols = max_col - min_col + 1
        count = cols * (max_row - min_row + 1)
        indices = struct.unpack_from(e + f"{count}H", self.data, pos)
        result = {}
        for i, index in enumerate(indices):
            if index != 0xFFFF:
                code = ((i // cols + min_row) << 8) | (i % cols + min_col)
                result[code] = index
        return result

    def cell(self, code, width, height, x_offset=0):
        """The glyph as `height` rows of `width` bits in the font's character cell."""
        g = self.glyphs.get(code)
        rows = [0] * height
        if g is None:
            return None
        top = self.ascent - g.ascent
        for r, bits in enumerate(g.rows):
            y = top + r
            if 0 <= y < height:
                x = x_offset + g.left
                shift = width - x - g.width
                rows[y] = (bits << shift if shift >= 0 else bits >> -shift) & ((1 << width) - 1)
        return rows
