"""The screens of the practice host's 3270 application, laid out for any size from 24 x 80 up.

Each screen function returns a Page: the bytes of one write and the input fields it defined,
so that the application can name the fields that the terminal sends back. The last three rows
of every screen are the same: a message line, then the keys of the emulator that sends the
data (Enter and Reset) and the PF keys of the screen.
"""

import ds3270
from ds3270 import AUTOSKIP, INTENSIFIED, MDT, NON_DISPLAY, NUMERIC, PROTECTED

# The PC keys of the emulator's default 3270 keyboard map. The main Enter key is New Line there.
KEYS_LINE = "Enter = Right Ctrl or keypad Enter    Reset = Esc    Clear = Ctrl+F2"


class Display:
    """What the screens need to know about the terminal and the connection."""

    def __init__(self, size, command, fourteen_bit, description):
        self.size = size  # (rows, columns) of the screen the host writes
        self.command = command  # ERASE_WRITE or ERASE_WRITE_ALTERNATE
        self.fourteen_bit = fourteen_bit
        self.description = description  # how the terminal is connected, for the log-on screen

    @property
    def rows(self):
        return self.size[0]

    @property
    def columns(self):
        return self.size[1]

    @property
    def message_row(self):
        return self.rows - 3


class InputField:
    """An unprotected field: its name, its first data position and its length."""

    def __init__(self, name, address, length, hidden=False, numeric=False):
        self.name = name
        self.address = address
        self.length = length
        self.hidden = hidden
        self.numeric = numeric


class Page:
    """One write being built, and the input fields that it defines."""

    def __init__(self, display, command=None, wcc=None):
        self.display = display
        if wcc is None:
            wcc = ds3270.WCC_RESET | ds3270.WCC_KEYBOARD_RESTORE | ds3270.WCC_RESET_MDT
        self.writer = ds3270.ScreenWriter(display.size, display.command if command is None else command,
                                          wcc, display.fourteen_bit)
        self.inputs = []

    def _fits(self, column, text):
        if column + len(text) > self.display.columns:
            raise ValueError("%r at column %d runs off the screen" % (text, column))

    def label(self, row, column, text, bits=PROTECTED, colour=None, highlighting=None):
        """A protected field whose attribute sits just left of the text."""
        self._fits(column, text)
        self.writer.at(row, column - 1).field(bits, colour, highlighting).text(text)
        return self

    def text(self, row, column, text):
        self._fits(column, text)
        self.writer.at(row, column).text(text)
        return self

    def input(self, name, row, column, length, hidden=False, numeric=False, value="",
              colour=None, highlighting=None):
        """An unprotected field; one that the host fills in is marked modified, so that the
        terminal sends it back with the next AID even when the operator leaves it alone."""
        bits = (NON_DISPLAY if hidden else 0) | (NUMERIC if numeric else 0) | (MDT if value else 0)
        self.writer.at(row, column - 1).field(bits, colour, highlighting)
        if value:
            self.writer.text(value[:length])
        self.writer.at(row, column + length).field(AUTOSKIP)
        self.inputs.append(InputField(name, self.writer.address(row, column), length, hidden, numeric))
        return self

    def cursor_at(self, row, column):
        self.writer.at(row, column).cursor()
        return self

    def title(self, text):
        columns = self.display.columns
        self.writer.at(0, 0).field(PROTECTED)
        self.label(0, max(1, (columns - len(text)) // 2), text, PROTECTED | INTENSIFIED)
        return self

    def message(self, text):
        width = self.display.columns - 1
        self.label(self.display.message_row, 1, text[:width].ljust(width), PROTECTED | INTENSIFIED)
        return self

    def legend(self, pf_keys):
        self.label(self.display.rows - 2, 1, KEYS_LINE)
        self.label(self.display.rows - 1, 1, "   ".join(pf_keys))
        return self

    def bytes(self):
        return self.writer.bytes()


def logon(display, message="", userid=""):
    page = Page(display)
    page.title("Velkor Keswin practice host")
    page.label(2, 2, "Log on with any user ID. The password is the one that the host was started")
    page.text(3, 2, "with (--password; demo when none was given).")
    page.text(5, 2, display.description[:display.columns - 3])
    page.label(8, 10, "User ID . . . .")
    page.input("userid", 8, 28, 8, value=userid)
    page.label(10, 10, "Password  . . .")
    page.input("password", 10, 28, 8, hidden=True)
    page.label(12, 10, "The password stays hidden while you type it.")
    page.message(message)
    page.legend(["PF1 = F1 Help", "PF3 = F3 End the session"])
    page.cursor_at(10 if userid else 8, 28)
    return page


MENU_OPTIONS = (
    ("1", "Form: name, department, a numeric quantity and a comment"),
    ("2", "Colours and highlighting"),
    ("3", "Help: the keys of this emulator"),
    ("4", "Response check: one record that the terminal refuses, one it takes"),
    ("9", "Log off"),
)


def menu(display, user, message=""):
    page = Page(display)
    page.title("Main menu")
    page.label(2, 2, "Logged on as %s. Type the number of an option and press Enter." % user)
    for i, (number, text) in enumerate(MENU_OPTIONS):
        page.text(4 + i, 5, "%s  %s" % (number, text))
    page.label(11, 5, "Option ===>")
    page.input("option", 11, 18, 2, numeric=True)
    page.message(message)
    page.legend(["PF1 = F1 Help", "PF3 = F3 Log off"])
    page.cursor_at(11, 18)
    return page


FORM_FIELDS = (
    # name, label, length, numeric
    ("name", "Name . . . . . .", 30, False),
    ("department", "Department . . .", 12, False),
    ("quantity", "Quantity . . . .", 5, True),
    ("comment", "Comment  . . . .", 50, False),
)
FORM_FIRST_ROW = 4
FORM_COLUMN = 20
FORM_ECHO_ROW = 10


def form(display, message="", last=None):
    page = Page(display)
    page.title("Data entry form")
    page.label(2, 2, "Fill in the fields and press Enter. Quantity takes digits only.")
    for i, (name, label, length, numeric) in enumerate(FORM_FIELDS):
        page.label(FORM_FIRST_ROW + i, 2, label)
        page.input(name, FORM_FIRST_ROW + i, FORM_COLUMN, length, numeric=numeric)
    page.label(FORM_ECHO_ROW - 1, 2, "Last record received by the host:", PROTECTED | INTENSIFIED)
    page.writer.at(FORM_ECHO_ROW, 1).field(PROTECTED)
    _echo_lines(page, last)
    page.message(message)
    page.legend(["PF1 = F1 Help", "PF3 = F3 Back", "PF5 = F5 Host reads the fields (Read Modified)"])
    page.cursor_at(FORM_FIRST_ROW, FORM_COLUMN)
    return page


def _echo_lines(page, values):
    width = page.display.columns - 4
    for i, (name, label, _, _) in enumerate(FORM_FIELDS):
        shown = "" if values is None else "%s %s" % (label, values.get(name, ""))
        page.text(FORM_ECHO_ROW + i, 3, shown[:width].ljust(width))


def form_accepted(display, values, message):
    """A Write that echoes the record, erases the input fields (EUA) and puts the cursor back."""
    page = Page(display, command=ds3270.WRITE, wcc=ds3270.WCC_KEYBOARD_RESTORE | ds3270.WCC_RESET_MDT)
    _echo_lines(page, values)
    last = len(FORM_FIELDS) - 1
    page.writer.at(FORM_FIRST_ROW, FORM_COLUMN).erase_unprotected_to(
        FORM_FIRST_ROW + last, FORM_COLUMN + FORM_FIELDS[last][2])
    page.message(message)
    page.cursor_at(FORM_FIRST_ROW, FORM_COLUMN)
    return page


def colours(display, message=""):
    page = Page(display)
    page.title("Colours and highlighting")
    page.label(2, 2, "The seven colours, one field each (Start Field Extended):")
    for i, (name, code) in enumerate(ds3270.COLOURS):
        page.label(3, 2 + 11 * i, name, PROTECTED, colour=code)
    page.label(5, 2, "Highlighting and intensity:")
    page.label(6, 2, "Blinking", PROTECTED, highlighting=ds3270.BLINK)
    page.label(6, 14, "Reverse video", PROTECTED, highlighting=ds3270.REVERSE)
    page.label(6, 31, "Underscored", PROTECTED, highlighting=ds3270.UNDERSCORE)
    page.label(6, 46, "Intensified", PROTECTED | INTENSIFIED)
    page.label(6, 61, "Normal", PROTECTED)
    page.label(8, 2, "Character attributes inside one field (Set Attribute):")
    w = page.writer
    w.at(9, 1).field(PROTECTED).text(" ")
    w.attribute(ds3270.XA_COLOUR, ds3270.RED).text("red ")
    w.attribute(ds3270.XA_COLOUR, ds3270.GREEN).text("green ")
    w.attribute(ds3270.XA_COLOUR, ds3270.WHITE).attribute(ds3270.XA_HIGHLIGHTING, ds3270.REVERSE).text(
        "white reverse")
    w.attribute(ds3270.XA_ALL, 0x00).text(" ")
    w.attribute(ds3270.XA_COLOUR, ds3270.YELLOW).attribute(ds3270.XA_HIGHLIGHTING, ds3270.UNDERSCORE).text(
        "yellow underscored")
    w.attribute(ds3270.XA_ALL, 0x00).text(" and the field's own again")
    page.label(11, 2, "A line drawn with Repeat to Address:")
    w.at(12, 1).field(PROTECTED, colour=ds3270.TURQUOISE)
    w.repeat_to(12, display.columns - 1, "-")
    page.label(14, 2, "Intensified in colour:")
    page.label(14, 26, "red", PROTECTED | INTENSIFIED, colour=ds3270.RED)
    page.label(14, 31, "green", PROTECTED | INTENSIFIED, colour=ds3270.GREEN)
    page.label(14, 38, "pink reverse", PROTECTED | INTENSIFIED, colour=ds3270.PINK,
               highlighting=ds3270.REVERSE)
    page.label(14, 51, " ")  # ends the reverse field, which would otherwise run on to row 16
    page.label(16, 2, "Type in colour . .")
    page.input("text", 16, 22, 30, colour=ds3270.TURQUOISE, highlighting=ds3270.UNDERSCORE)
    page.message(message)
    page.legend(["PF1 = F1 Help", "PF3 = F3 Back"])
    page.cursor_at(16, 22)
    return page


HELP_LINES = (
    "Enter . . . . . . Right Ctrl, or Enter on the numeric keypad",
    "New line  . . . . the main Enter key: cursor to the next line's input field",
    "Reset . . . . . . Esc (or Scroll Lock): frees the keyboard after an error",
    "Clear . . . . . . Ctrl+F2: blanks the screen; this host then shows the menu",
    "PF1 to PF12 . . . F1 to F12; PF13 to PF24 are Shift+F1 to Shift+F12",
    "PA1, PA2, PA3 . . Num Lock, keypad /, keypad *",
    "Attn  . . . . . . Ctrl+F1",
    "Next field  . . . Tab; the previous field is Shift+Tab",
)


def help_page(display, message=""):
    page = Page(display)
    page.title("Help: the keys of this emulator")
    page.label(2, 2, "These are the keys of the emulator's default keyboard map:")
    for i, line in enumerate(HELP_LINES):
        page.text(4 + i, 4, line)
    page.label(13, 2, "On this host PF3 goes back, PF1 shows this help, Clear shows the menu")
    page.text(14, 2, "again after log-on, and PA1 redraws the screen.")
    page.message(message)
    page.legend(["PF3 = F3 Back (so does Enter)"])
    return page


def goodbye(display):
    page = Page(display)
    page.title("Velkor Keswin practice host")
    page.label(4, 2, "The session has ended. Good-bye.")
    return page


def message_only(display, message, alarm=False, cursor=None):
    """A Write that changes only the message line and frees the keyboard."""
    wcc = ds3270.WCC_KEYBOARD_RESTORE | (ds3270.WCC_ALARM if alarm else 0)
    page = Page(display, command=ds3270.WRITE, wcc=wcc)
    page.message(message)
    if cursor is not None:
        page.writer.at(cursor // display.columns, cursor % display.columns).cursor()
    return page
