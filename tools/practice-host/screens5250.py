"""The screens of the practice host's 5250 application, 24 x 80.

Each screen function returns a Page: the commands of one record (Clear Unit, Write To Display
and the read command) and the input fields in format-table order, so that the application can
name what the terminal sends back. Rows 21 to 23 of every screen are the same: the function
keys of the screen, then the PC keys of the emulator's default 5250 keyboard map for Enter,
Reset, Field Exit, Field+ and Field-. Row 24 is the error line; row 20 takes messages.
"""

import ds5250
from ds5250 import (ATTR_BLUE, ATTR_GREEN, ATTR_NON_DISPLAY, ATTR_PINK, ATTR_TURQUOISE_SEPARATORS,
                    ATTR_UNDERSCORE, ATTR_WHITE, ATTRIBUTE_NAMES, FFW, FFW_DUP, FFW_MANDATORY_ENTRY, FFW_MDT,
                    FFW_MONOCASE, ADJUST_BLANK_FILL, ADJUST_ZERO_FILL, READ_INPUT_FIELDS, READ_MDT_FIELDS,
                    SHIFT_DIGITS_ONLY, SHIFT_NUMERIC_ONLY, SHIFT_SIGNED_NUMERIC)

ROWS, COLUMNS = 24, 80
MESSAGE_ROW = 20
ERROR_ROW = 24

# The PC keys of the emulator's default 5250 keyboard map ("NewDef").
KEYS_LINES = (
    "Enter = Enter    Reset = Left Ctrl    Field Exit = Right Ctrl or keypad Enter",
    "Field+ = keypad +   Field- = keypad -   Dup = Shift+Insert   Help = Scroll Lock",
)

# Every key of that map that the screens name, for the keys screen.
KEY_LIST = (
    ("Enter", "Enter (main keyboard)"),
    ("Reset", "Left Ctrl"),
    ("Field Exit", "Right Ctrl or keypad Enter"),
    ("Field+", "keypad +"),
    ("Field-", "keypad -"),
    ("Field Advance, Field Backspace", "Tab, Shift+Tab"),
    ("New Line", "Shift+Enter"),
    ("Dup, Field Mark", "Shift+Insert, Shift+Home"),
    ("Erase to end of field, Erase Input", "End, Ctrl+End"),
    ("Help", "Scroll Lock"),
    ("Roll Up, Roll Down", "Page Down, Page Up"),
    ("System Request, Attention", "Shift+Esc, Esc"),
    ("Clear", "Pause"),
    ("F13 to F24", "Shift+F1 to Shift+F12"),
)

# The function keys whose AID sends no field data on every screen (Start Of Header mask).
NO_DATA_KEYS = (3, 12)


class InputField:
    """An input field of a screen: its name, first data position (1-based) and format word."""

    def __init__(self, name, row, column, length, ffw, hidden=False):
        self.name = name
        self.row = row
        self.column = column
        self.length = length
        self.ffw = ffw
        self.hidden = hidden

    @property
    def address(self):
        return (self.row - 1) * COLUMNS + self.column - 1

    @property
    def signed(self):
        return self.ffw & ds5250.SHIFT_MASK == SHIFT_SIGNED_NUMERIC

    @property
    def data_length(self):
        """Bytes of the field in a Read Input Fields reply: the sign position is not sent."""
        return self.length - 1 if self.signed else self.length


class Page:
    """One screen being built: the record's commands and the input fields it defines."""

    def __init__(self, name, title, keys, read=READ_MDT_FIELDS, fresh=True, cc1=0x00):
        """A fresh page clears the unit and writes the header, the title and the key rows; a
        page that is not fresh writes into the screen that is there, fields included."""
        self.name = name
        self.read = read
        self.inputs = []
        self.fresh = fresh
        self.writer = ds5250.ScreenWriter(ROWS, COLUMNS, cc1=cc1)
        self.cursor_at = None
        if not fresh:
            return
        self.writer.header(ERROR_ROW, NO_DATA_KEYS)
        if title:
            self.writer.text(1, (COLUMNS - len(title)) // 2, title, ATTR_WHITE)
        self.writer.text(21, 2, keys, ATTR_BLUE)
        for offset, line in enumerate(KEYS_LINES):
            self.writer.text(22 + offset, 2, line)

    def label(self, row, column, text, attribute=None):
        self.writer.text(row, column, text, attribute)

    def field(self, name, row, column, length, ffw, attribute=ATTR_UNDERSCORE, value="", hidden=False):
        if value:
            ffw |= FFW_MDT  # a field written with data goes back to the host like a typed one
        self.writer.field(row, column, length, ffw, attribute, value=value)
        self.inputs.append(InputField(name, row, column, length, ffw, hidden))
        if self.cursor_at is None:
            self.cursor_at = (row, column)

    def message(self, text):
        if text:
            self.writer.text(MESSAGE_ROW, 3, text[:COLUMNS - 4], ATTR_WHITE)

    def bytes(self):
        if self.cursor_at:
            self.writer.cursor(*self.cursor_at)
        out = ds5250.clear_unit() if self.fresh else b""
        return out + self.writer.bytes() + ds5250.read_command(self.read)


def sign_on(terminal, user="", message=""):
    page = Page("signon", "Sign On", "F3=Exit")
    page.label(3, 48, "System  . . . . :   PRACTICE")
    page.label(4, 48, "Display . . . . :   %s" % terminal)
    page.label(8, 17, "User  . . . . . . . . . . . . .")
    page.field("user", 8, 53, 10, FFW | FFW_MONOCASE, value=user)
    page.label(9, 17, "Password  . . . . . . . . . . .")
    page.field("password", 9, 53, 10, FFW, ATTR_NON_DISPLAY, hidden=True)
    page.label(12, 17, "Any user with the practice password signs on.")
    page.message(message)
    return page


MENU_OPTIONS = (
    ("1", "Order form"),
    ("2", "Display attributes and colours"),
    ("3", "Keys of this emulator"),
    ("90", "Sign off"),
)


def menu(user, message=""):
    page = Page("menu", "Main Menu", "F1=Help   F3=Sign off   F12=Sign off")
    page.label(3, 2, "Signed on as %s. Select one of the following:" % user)
    for offset, (number, text) in enumerate(MENU_OPTIONS):
        page.label(5 + offset, 5, "%2s. %s" % (number, text))
    page.label(18, 2, "Selection")
    page.label(19, 2, "===>")
    page.field("selection", 19, 8, 2, FFW | SHIFT_DIGITS_ONLY)
    page.message(message)
    return page


FORM_HINTS = (
    "Name must be filled in. Quantity takes numbers and is right-adjusted",
    "with zeros by Field Exit or Field+. Price change is signed: Field-",
    "makes it negative. Copies are right-adjusted with blanks. Comment takes Dup.",
)


def form(message=""):
    page = Page("form", "Order Entry", "F3=Exit   F5=Refresh   F12=Cancel", read=READ_INPUT_FIELDS)
    page.label(4, 2, "Customer name . . . .")
    page.field("name", 4, 25, 20, FFW | FFW_MANDATORY_ENTRY)
    page.label(4, 47, "(mandatory)")
    page.label(6, 2, "Item code . . . . . .")
    page.field("item", 6, 25, 8, FFW | FFW_MONOCASE)
    page.label(8, 2, "Quantity  . . . . . .")
    page.field("quantity", 8, 25, 5, FFW | SHIFT_NUMERIC_ONLY | ADJUST_ZERO_FILL)
    page.label(10, 2, "Price change  . . . .")
    page.field("price", 10, 25, 7, FFW | SHIFT_SIGNED_NUMERIC)
    page.label(12, 2, "Copies  . . . . . . .")
    page.field("copies", 12, 25, 2, FFW | SHIFT_DIGITS_ONLY | ADJUST_BLANK_FILL)
    page.label(14, 2, "Comment . . . . . . .")
    page.field("comment", 14, 25, 40, FFW | FFW_DUP, ATTR_TURQUOISE_SEPARATORS)
    for offset, line in enumerate(FORM_HINTS):
        page.label(16 + offset, 2, line)
    page.message(message)
    return page


def form_accepted(message):
    """Clears the form's input fields (nulls, MDT off) and shows the message, keeping the rest."""
    page = Page("form", None, None, read=READ_INPUT_FIELDS, fresh=False, cc1=0xE0)
    page.writer.repeat(MESSAGE_ROW, 2, MESSAGE_ROW, COLUMNS, " ")
    page.message(message)
    page.cursor_at = (4, 25)
    return page


def attributes():
    page = Page("attributes", "Display Attributes", "F3=Exit   F12=Cancel")
    codes = sorted(ATTRIBUTE_NAMES)
    half = (len(codes) + 1) // 2
    for index, code in enumerate(codes):
        # The right half starts at column 41, so that its longest name and the closing attribute
        # still end on the row.
        row, column = 3 + index % half, 3 + 38 * (index // half)
        page.writer.text(row, column, "%02X %s" % (code, ATTRIBUTE_NAMES[code]), code)
    page.writer.repeat(18, 2, 18, 79, "-")
    page.label(19, 2, "Hidden text follows:")
    page.writer.output_field(19, 24, 6, ATTR_NON_DISPLAY)
    page.writer.out += ds5250.encode("SECRET") + bytes([ATTR_GREEN])
    page.writer.text(19, 40, "ERASE ME", ATTR_PINK)
    page.writer.erase(19, 40, 19, 47)
    return page


def keys(message=""):
    page = Page("keys", "Keys of This Emulator", "Enter or F3=Back   F12=Cancel")
    for offset, (key, pc_key) in enumerate(KEY_LIST):
        page.label(3 + offset, 3, "%-36s %s" % (key, pc_key))
    page.message(message)
    return page
