"""The 5250 data stream as the practice host writes and reads it, from the public 5250 definition.

Every record is a general data stream (GDS) record: a two-byte length that counts the whole
record, the record type 0x12A0, two reserved bytes, a variable header (its length 4, two flag
bytes and the operation code), then the commands, each after the escape 0x04. The host writes
screens with Clear Unit and Write To Display (orders SOH, SBA, SF, IC, RA, EA and data), puts
messages on the error line with Write Error Code, and asks for input with Read Input Fields or
Read MDT Fields. Inbound records carry the cursor, the AID and the fields' data.
"""

CODEC = "cp037"

RECORD_TYPE = 0x12A0
ESCAPE = 0x04

# Operation codes of the variable header.
OP_NO_OPERATION = 0x00
OP_INVITE = 0x01
OP_OUTPUT_ONLY = 0x02
OP_PUT_GET = 0x03
OP_SAVE_SCREEN = 0x04
OP_RESTORE_SCREEN = 0x05
OP_READ_IMMEDIATE = 0x06
OP_READ_SCREEN = 0x08
OP_CANCEL_INVITE = 0x0A
OP_MESSAGE_ON = 0x0B
OP_MESSAGE_OFF = 0x0C

# Flags of the variable header.
FLAG_ERROR = 0x8000
FLAG_ATTENTION = 0x4000
FLAG_SYSTEM_REQUEST = 0x0400
FLAG_HELP = 0x0100

# Commands.
CLEAR_UNIT = 0x40
CLEAR_UNIT_ALTERNATE = 0x20
CLEAR_FORMAT_TABLE = 0x50
WRITE_TO_DISPLAY = 0x11
WRITE_ERROR_CODE = 0x21
READ_INPUT_FIELDS = 0x42
READ_MDT_FIELDS = 0x52
WRITE_STRUCTURED_FIELD = 0xF3

# The 5250 query: Write Structured Field, length 5, class 0xD9, type 0x70, flags 0.
QUERY = bytes([ESCAPE, WRITE_STRUCTURED_FIELD, 0x00, 0x05, 0xD9, 0x70, 0x00])

# Orders of Write To Display.
SOH = 0x01
RA = 0x02
EA = 0x03
SBA = 0x11
IC = 0x13
SF = 0x1D

# Control character 2.
CC2_UNLOCK = 0x08
CC2_ALARM = 0x04

# Field format word: first byte.
FFW = 0x4000
FFW_BYPASS = 0x2000
FFW_DUP = 0x1000
FFW_MDT = 0x0800
SHIFT_ALPHA = 0x0000
SHIFT_ALPHA_ONLY = 0x0100
SHIFT_NUMERIC_SHIFT = 0x0200
SHIFT_NUMERIC_ONLY = 0x0300
SHIFT_DIGITS_ONLY = 0x0500
SHIFT_SIGNED_NUMERIC = 0x0700
SHIFT_MASK = 0x0700
# Second byte.
FFW_AUTO_ENTER = 0x0080
FFW_EXIT_REQUIRED = 0x0040
FFW_MONOCASE = 0x0020
FFW_MANDATORY_ENTRY = 0x0008
ADJUST_ZERO_FILL = 0x0005
ADJUST_BLANK_FILL = 0x0006
ADJUST_MANDATORY_FILL = 0x0007
ADJUST_MASK = 0x0007

# Field attributes (display attributes 0x20-0x3F).
ATTR_GREEN = 0x20
ATTR_REVERSE = 0x21
ATTR_WHITE = 0x22
ATTR_UNDERSCORE = 0x24
ATTR_NON_DISPLAY = 0x27
ATTR_RED = 0x28
ATTR_TURQUOISE_SEPARATORS = 0x30
ATTR_YELLOW_SEPARATORS = 0x32
ATTR_PINK = 0x38
ATTR_BLUE = 0x3A

ATTRIBUTE_NAMES = {
    0x20: "green", 0x21: "green reverse", 0x22: "white", 0x23: "white reverse",
    0x24: "green underscore", 0x25: "green underscore reverse", 0x26: "white underscore",
    0x28: "red", 0x29: "red reverse", 0x2A: "red blink", 0x2B: "red reverse blink",
    0x2C: "red underscore", 0x2D: "red underscore reverse", 0x2E: "red underscore blink",
    0x30: "turquoise column separators", 0x31: "turquoise column separators reverse",
    0x32: "yellow column separators", 0x33: "yellow column separators reverse",
    0x34: "turquoise underscore", 0x35: "turquoise underscore reverse",
    0x36: "yellow underscore", 0x38: "pink", 0x39: "pink reverse", 0x3A: "blue",
    0x3B: "blue reverse", 0x3C: "pink underscore", 0x3D: "pink underscore reverse",
    0x3E: "blue underscore",
}

# AID bytes.
AID_CODES = {"ENTER": 0xF1, "HELP": 0xF3, "ROLLDOWN": 0xF4, "ROLLUP": 0xF5, "PRINT": 0xF6,
             "RECORD-BACKSPACE": 0xF8, "CLEAR": 0xBD, "AUTO-ENTER": 0x3F, "QUERY": 0x88}
for _n in range(1, 13):
    AID_CODES["F%d" % _n] = 0x30 + _n
    AID_CODES["F%d" % (_n + 12)] = 0xB0 + _n
AID_NAMES = {code: name for name, code in AID_CODES.items()}


class MalformedRecord(Exception):
    """An inbound record this host cannot read; the text says why."""


def gds_record(data, opcode=OP_PUT_GET, flags=0):
    """One outbound GDS record around the commands in `data`."""
    length = 10 + len(data)
    if length > 0xFFFF:
        raise ValueError("a 5250 record holds at most 65535 bytes")
    return bytes([length >> 8, length & 0xFF, RECORD_TYPE >> 8, RECORD_TYPE & 0xFF, 0, 0,
                  4, flags >> 8, flags & 0xFF, opcode]) + bytes(data)


class GdsRecord:
    """An inbound GDS record: its flags, operation code and data."""

    def __init__(self, flags, opcode, data):
        self.flags = flags
        self.opcode = opcode
        self.data = data


def parse_gds(record):
    """Reads the GDS header of an inbound record; raises MalformedRecord."""
    if len(record) < 10:
        raise MalformedRecord("record of %d bytes, shorter than a GDS header" % len(record))
    length = (record[0] << 8) | record[1]
    if length != len(record):
        raise MalformedRecord("record length %d, but %d bytes arrived" % (length, len(record)))
    if (record[2] << 8) | record[3] != RECORD_TYPE:
        raise MalformedRecord("record type %02X%02X is not 12A0" % (record[2], record[3]))
    header = record[6]
    if header < 4 or 6 + header > len(record):
        raise MalformedRecord("variable header length %d" % header)
    return GdsRecord((record[7] << 8) | record[8], record[9], bytes(record[6 + header:]))


def encode(text):
    return text.encode(CODEC, "replace")


DUP_CHARACTER = 0x1C


def decode(data):
    """Field data as text: nulls dropped, the Dup character shown as "*", trailing blanks removed."""
    text = bytes(data).replace(b"\x00", b"").replace(bytes([DUP_CHARACTER]), "*".encode(CODEC))
    return text.decode(CODEC, "replace").rstrip()


class ScreenWriter:
    """Builds one Write To Display: orders and data at 1-based rows and columns."""

    def __init__(self, rows=24, columns=80, cc1=0x00, cc2=CC2_UNLOCK):
        self.rows = rows
        self.columns = columns
        self.out = bytearray([ESCAPE, WRITE_TO_DISPLAY, cc1, cc2])

    def _position(self, row, column):
        if not (1 <= row <= self.rows and 1 <= column <= self.columns):
            raise ValueError("row %d column %d is off the %d x %d screen" % (row, column, self.rows, self.columns))
        return bytes([row, column])

    def header(self, error_row=None, no_data_keys=()):
        """Start Of Header: the error row and the function keys that send no field data."""
        mask = 0
        for key in no_data_keys:  # F1 is bit 0 of the last mask byte, F24 bit 7 of the first
            mask |= 1 << (key - 1)
        self.out += bytes([SOH, 7, 0x00, 0x00, 0x00, error_row or self.rows,
                           (mask >> 16) & 0xFF, (mask >> 8) & 0xFF, mask & 0xFF])

    def at(self, row, column):
        self.out += bytes([SBA]) + self._position(row, column)

    def text(self, row, column, text, attribute=None, end_attribute=ATTR_GREEN):
        """Text at a position; with an attribute, that attribute in the cell before it and
        `end_attribute` after it. Text must fit on its row."""
        if column + len(text) - 1 > self.columns:
            raise ValueError("text at row %d column %d runs past the row: %r" % (row, column, text))
        if attribute is None:
            self.at(row, column)
            self.out += encode(text)
            return
        self.at(row, column - 1)
        self.out += bytes([attribute]) + encode(text)
        if column + len(text) <= self.columns:
            self.out += bytes([end_attribute])

    def field(self, row, column, length, ffw, attribute=ATTR_UNDERSCORE, fcws=(), value=""):
        """An input field whose data starts at (row, column); its attribute takes the cell
        before. The cell after it gets the normal attribute, when there is one."""
        self.at(row, column - 1)
        self.out += bytes([SF, ffw >> 8, ffw & 0xFF])
        for fcw in fcws:
            self.out += bytes([fcw >> 8, fcw & 0xFF])
        self.out += bytes([attribute, length >> 8, length & 0xFF])
        if value:
            self.out += encode(value[:length])
        end = (row - 1) * self.columns + column - 1 + length
        if end < self.rows * self.columns:
            self.at(end // self.columns + 1, end % self.columns + 1)
            self.out += bytes([ATTR_GREEN])

    def output_field(self, row, column, length, attribute):
        """A Start Field without a format word: output only, no entry in the format table."""
        self.at(row, column - 1)
        self.out += bytes([SF, attribute, length >> 8, length & 0xFF])

    def repeat(self, row, column, to_row, to_column, character):
        """Repeat To Address from (row, column) through (to_row, to_column)."""
        self.at(row, column)
        self.out += bytes([RA]) + self._position(to_row, to_column) + encode(character)

    def erase(self, row, column, to_row, to_column):
        """Erase To Address of the characters from (row, column) through (to_row, to_column)."""
        self.at(row, column)
        self.out += bytes([EA]) + self._position(to_row, to_column) + bytes([2, 0x00])

    def cursor(self, row, column):
        self.out += bytes([IC]) + self._position(row, column)

    def bytes(self):
        return bytes(self.out)


def clear_unit():
    return bytes([ESCAPE, CLEAR_UNIT])


def read_command(command=READ_MDT_FIELDS):
    return bytes([ESCAPE, command, 0x00, 0x00])


def write_error_code(text, attribute=ATTR_WHITE):
    """Write Error Code: the text on the error line, which locks the keyboard until Reset."""
    return bytes([ESCAPE, WRITE_ERROR_CODE, attribute]) + encode(text) + bytes([ATTR_GREEN])


class Inbound:
    """An inbound input record: cursor (1-based), AID, and the bytes after the AID."""

    def __init__(self, row, column, aid, data):
        self.row = row
        self.column = column
        self.aid = aid
        self.data = data

    @property
    def aid_name(self):
        return AID_NAMES.get(self.aid, "%02X" % self.aid)


def parse_input(data):
    if len(data) < 3:
        raise MalformedRecord("input record of %d bytes, without cursor and AID" % len(data))
    return Inbound(data[0], data[1], data[2], bytes(data[3:]))


def parse_mdt_fields(data, columns):
    """The fields of a Read MDT Fields reply: {0-based address: bytes}."""
    fields = {}
    i = 0
    while i < len(data):
        if data[i] != SBA or i + 3 > len(data):
            raise MalformedRecord("field data at offset %d does not start with SBA" % i)
        row, column = data[i + 1], data[i + 2]
        if row < 1 or column < 1 or column > columns:
            raise MalformedRecord("field at row %d column %d" % (row, column))
        j = i + 3
        while j < len(data) and data[j] != SBA:
            j += 1
        fields[(row - 1) * columns + column - 1] = bytes(data[i + 3:j])
        i = j
    return fields


def signed_value(data):
    """The text of a signed numeric field's data: a D zone on the last digit makes it negative."""
    data = bytes(data).replace(b"\x00", b"")
    if not data:
        return ""
    negative = data[-1] & 0xF0 == 0xD0
    if negative:
        data = data[:-1] + bytes([0xF0 | (data[-1] & 0x0F)])
    text = decode(data).strip()
    return ("-" + text) if negative and text else text


class QueryReply:
    """What the 5250 query reply says about the terminal."""

    def __init__(self, device_type, model):
        self.device_type = device_type
        self.model = model


def parse_query_reply(data):
    """Reads the reply to the query from the data of its record (cursor 0, 0, AID 0x88 first)."""
    if len(data) < 3 or data[2] != AID_CODES["QUERY"]:
        raise MalformedRecord("not a query reply")
    body = data[3:]
    if len(body) < 34:
        raise MalformedRecord("query reply of %d bytes" % len(body))
    length = (body[0] << 8) | body[1]
    if length != len(body) or body[2] != 0xD9 or body[3] != 0x70 or body[4] != 0x80:
        raise MalformedRecord("query reply header %s" % body[:5].hex(" "))
    return QueryReply(decode(body[27:31]), decode(body[31:34]))
