"""The 3270 data stream as the practice host writes and reads it.

Outbound: commands, the write control character, orders, field attributes and EBCDIC text,
put together by ScreenWriter with row and column positions. Inbound: the terminal's replies
(AID, cursor address, modified fields) and its query replies. Text is code page 37.
"""

CODEC = "cp037"

# Commands, in the codes that SNA hosts send; a TN3270 terminal takes them on any link.
WRITE = 0xF1
ERASE_WRITE = 0xF5
ERASE_WRITE_ALTERNATE = 0x7E
READ_BUFFER = 0xF2
READ_MODIFIED = 0xF6
WRITE_STRUCTURED_FIELD = 0xF3

# Orders.
SF = 0x1D
SFE = 0x29
SBA = 0x11
SA = 0x28
IC = 0x13
RA = 0x3C
EUA = 0x12
PT = 0x05

# Write control character bits.
WCC_RESET_MDT = 0x01
WCC_KEYBOARD_RESTORE = 0x02
WCC_ALARM = 0x04
WCC_RESET = 0x40

# Field attribute bits.
PROTECTED = 0x20
NUMERIC = 0x10
INTENSIFIED = 0x08
NON_DISPLAY = 0x0C
MDT = 0x01
AUTOSKIP = PROTECTED | NUMERIC

# Extended attribute types and values (SFE, SA).
XA_ALL = 0x00
XA_BASIC = 0xC0
XA_HIGHLIGHTING = 0x41
XA_COLOUR = 0x42

BLINK = 0xF1
REVERSE = 0xF2
UNDERSCORE = 0xF4

COLOURS = (
    ("Blue", 0xF1), ("Red", 0xF2), ("Pink", 0xF3), ("Green", 0xF4),
    ("Turquoise", 0xF5), ("Yellow", 0xF6), ("White", 0xF7),
)
BLUE, RED, PINK, GREEN, TURQUOISE, YELLOW, WHITE = (code for _, code in COLOURS)

AID_NAMES = {
    0x60: "NONE", 0x7D: "ENTER", 0x6C: "PA1", 0x6E: "PA2", 0x6B: "PA3", 0x6D: "CLEAR",
    0x7E: "CURSORSEL", 0x88: "STRUCTURED-FIELD", 0xF0: "TEST-REQUEST",
}
for _n, _code in enumerate(
        [0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0x7A, 0x7B, 0x7C,
         0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0x4A, 0x4B, 0x4C], start=1):
    AID_NAMES[_code] = "PF%d" % _n
AID_CODES = {name: code for code, name in AID_NAMES.items()}
SHORT_READ_AIDS = {0x6C, 0x6E, 0x6B, 0x6D}

# The six-bit code of buffer addresses and attribute bytes: every value becomes a graphic byte.
SIX_BIT_CODES = bytes(
    [0x40] + list(range(0xC1, 0xCA)) + list(range(0x4A, 0x51)) + list(range(0xD1, 0xDA))
    + list(range(0x5A, 0x62)) + list(range(0xE2, 0xEA)) + list(range(0x6A, 0x70))
    + list(range(0xF0, 0xFA)) + list(range(0x7A, 0x80)))
assert len(SIX_BIT_CODES) == 64

# Read Partition Query, as the one structured field of a WSF.
READ_PARTITION_QUERY = bytes([WRITE_STRUCTURED_FIELD, 0x00, 0x05, 0x01, 0xFF, 0x02])

QUERY_REPLY_NAMES = {
    0x80: "summary", 0x81: "usable-area", 0x84: "alphanumeric-partitions",
    0x85: "character-sets", 0x86: "color", 0x87: "highlighting", 0x88: "reply-modes",
    0x8C: "field-outlining", 0x95: "ddm", 0x99: "auxiliary-device", 0xA6: "implicit-partition",
    0xFF: "null",
}


def encode_address(address, fourteen_bit=False):
    if fourteen_bit:
        return bytes([(address >> 8) & 0x3F, address & 0xFF])
    if address >= 4096:
        raise ValueError("address %d needs 14-bit addressing" % address)
    return bytes([SIX_BIT_CODES[(address >> 6) & 0x3F], SIX_BIT_CODES[address & 0x3F]])


def decode_address(b1, b2):
    if b1 & 0xC0 == 0:
        return ((b1 & 0x3F) << 8) | b2
    return ((b1 & 0x3F) << 6) | (b2 & 0x3F)


def attribute_byte(bits):
    return SIX_BIT_CODES[bits & 0x3F]


def ebcdic(text):
    return text.encode(CODEC, "replace")


class ScreenWriter:
    """Builds one outbound write: command, WCC and orders, with positions as (row, column).

    Rows and columns count from 0; a negative row counts from the bottom. Addresses are
    14-bit when the screen needs them or the host was told to use them, else 12-bit.
    """

    def __init__(self, size, command=ERASE_WRITE, wcc=WCC_RESET | WCC_KEYBOARD_RESTORE | WCC_RESET_MDT,
                 fourteen_bit=False):
        self.rows, self.columns = size
        self.fourteen_bit = fourteen_bit or self.rows * self.columns > 4096
        self.out = bytearray([command, wcc])

    def address(self, row, column):
        if row < 0:
            row += self.rows
        if not (0 <= row < self.rows and 0 <= column < self.columns):
            raise ValueError("position %d,%d is off a %dx%d screen" % (row, column, self.rows, self.columns))
        return row * self.columns + column

    def at(self, row, column):
        self.out.append(SBA)
        self.out += encode_address(self.address(row, column), self.fourteen_bit)
        return self

    def text(self, text):
        self.out += ebcdic(text)
        return self

    def field(self, bits, colour=None, highlighting=None):
        """SF, or SFE when a colour or highlighting is given."""
        if colour is None and highlighting is None:
            self.out += bytes([SF, attribute_byte(bits)])
            return self
        pairs = [(XA_BASIC, attribute_byte(bits))]
        if colour is not None:
            pairs.append((XA_COLOUR, colour))
        if highlighting is not None:
            pairs.append((XA_HIGHLIGHTING, highlighting))
        self.out += bytes([SFE, len(pairs)])
        for kind, value in pairs:
            self.out += bytes([kind, value])
        return self

    def attribute(self, kind, value):
        """SA: the character attribute for the text that follows (kind 0 back to the field's)."""
        self.out += bytes([SA, kind, value])
        return self

    def cursor(self):
        self.out.append(IC)
        return self

    def repeat_to(self, row, column, char):
        self.out.append(RA)
        self.out += encode_address(self.address(row, column), self.fourteen_bit)
        self.out += ebcdic(char)
        return self

    def erase_unprotected_to(self, row, column):
        self.out.append(EUA)
        self.out += encode_address(self.address(row, column), self.fourteen_bit)
        return self

    def bytes(self):
        return bytes(self.out)


class Inbound:
    """One inbound 3270 record: the AID, the cursor address and the fields it carries.

    `fields` lists (address, bytes) in the order received; address is the first data position
    of a field (the position after its attribute), or None for data of an unformatted screen.
    """

    def __init__(self, aid, cursor, fields):
        self.aid = aid
        self.cursor = cursor
        self.fields = fields

    @property
    def aid_name(self):
        return AID_NAMES.get(self.aid, "0x%02X" % self.aid)


class MalformedRecord(ValueError):
    pass


def parse_inbound(record):
    """Parses a Read Modified reply (what an AID key or the Read Modified command sends)."""
    if not record:
        raise MalformedRecord("empty record")
    aid = record[0]
    if len(record) == 1:
        return Inbound(aid, None, [])
    if len(record) < 3:
        raise MalformedRecord("record of %d bytes has no whole cursor address" % len(record))
    cursor = decode_address(record[1], record[2])
    fields = []
    address = None
    data = bytearray()
    i = 3
    while i < len(record):
        byte = record[i]
        if byte == SBA:
            if i + 2 >= len(record):
                raise MalformedRecord("SBA without its address at offset %d" % i)
            if address is not None or data:
                fields.append((address, bytes(data)))
            address = decode_address(record[i + 1], record[i + 2])
            data = bytearray()
            i += 3
        else:
            data.append(byte)
            i += 1
    if address is not None or data:
        fields.append((address, bytes(data)))
    return Inbound(aid, cursor, fields)


class QueryReply:
    """What the terminal said about itself in its query replies."""

    def __init__(self):
        self.codes = []
        self.default_size = None  # (rows, columns)
        self.alternate_size = None
        self.usable_size = None
        self.colours = None

    @property
    def names(self):
        return [QUERY_REPLY_NAMES.get(code, "0x%02X" % code) for code in self.codes]


def parse_query_reply(record):
    """Parses the structured fields of an inbound record that starts with AID 0x88."""
    if not record or record[0] != 0x88:
        raise MalformedRecord("not a structured-field reply")
    reply = QueryReply()
    i = 1
    while i + 2 <= len(record):
        length = (record[i] << 8) | record[i + 1]
        if length == 0:
            length = len(record) - i
        if length < 4 or i + length > len(record):
            raise MalformedRecord("structured field of length %d at offset %d" % (length, i))
        field = record[i:i + length]
        i += length
        if field[2] != 0x81:
            continue
        code = field[3]
        reply.codes.append(code)
        if code == 0x81 and len(field) >= 10:
            columns = (field[6] << 8) | field[7]
            rows = (field[8] << 8) | field[9]
            reply.usable_size = (rows, columns)
        elif code == 0xA6 and len(field) >= 17 and field[7] == 0x01:
            reply.default_size = ((field[11] << 8) | field[12], (field[9] << 8) | field[10])
            reply.alternate_size = ((field[15] << 8) | field[16], (field[13] << 8) | field[14])
        elif code == 0x86 and len(field) >= 6:
            reply.colours = field[5]
    if i != len(record):
        raise MalformedRecord("%d bytes left after the last structured field" % (len(record) - i))
    return reply
