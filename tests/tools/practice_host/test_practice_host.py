"""The practice host seen from a terminal: a small client written here from the Telnet, TN3270
and TN3270E definitions and the 3270 data stream, sharing no code with the host, starts the host
on a free port, negotiates, reads its screens and logs on.
"""

import collections
import json
import os
import socket
import subprocess
import tempfile
import unittest

HOST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                    "tools", "practice-host", "practice_host.py")
PYTHON = "/usr/bin/python3"

IAC, DONT, DO, WONT, WILL, SB, SE, EOR = 255, 254, 253, 252, 251, 250, 240, 239
BINARY, TERMINAL_TYPE, END_OF_RECORD, TN3270E = 0, 24, 25, 40

# Buffer address and attribute byte code, 0 to 63.
CODES = bytes.fromhex(
    "40 C1 C2 C3 C4 C5 C6 C7 C8 C9 4A 4B 4C 4D 4E 4F 50 D1 D2 D3 D4 D5 D6 D7 D8 D9 5A 5B 5C 5D 5E 5F"
    "60 61 E2 E3 E4 E5 E6 E7 E8 E9 6A 6B 6C 6D 6E 6F F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 7A 7B 7C 7D 7E 7F")

ENTER, CLEAR, PF3, PF5 = 0x7D, 0x6D, 0xF3, 0xF5

QUERY_REPLY_24x80_43x80 = bytes.fromhex(
    "88"
    "0017 8181 0300 0050 0018 00 00020089 00020089 09 10 0780"  # usable area
    "0011 81A6 0000 0B 01 00 0050 0018 0050 002B")  # implicit partition: 80 x 24, 80 x 43


def address_bytes(address):
    return bytes([CODES[address >> 6], CODES[address & 0x3F]])


def address_of(b1, b2):
    if b1 & 0xC0 == 0:
        return (b1 << 8) | b2
    return ((b1 & 0x3F) << 6) | (b2 & 0x3F)


class Host:
    """The practice host as a child process on a free port."""

    def __init__(self, *options):
        self.dir = tempfile.TemporaryDirectory()
        self.log_path = os.path.join(self.dir.name, "host.jsonl")
        self.process = subprocess.Popen([PYTHON, HOST, "--tn3270", "0", "--log", self.log_path, *options],
                                        stdout=subprocess.PIPE, text=True)
        words = self.process.stdout.readline().split()
        assert words[:2] == ["tn3270", "127.0.0.1"], words
        self.port = int(words[2])
        assert self.process.stdout.readline().strip() == "ready"

    def stop(self):
        self.process.terminate()
        code = self.process.wait(timeout=10)
        self.process.stdout.close()
        self.dir.cleanup()
        return code

    def log(self):
        with open(self.log_path, encoding="utf-8") as file:
            text = file.read()
        return text, [json.loads(line) for line in text.splitlines()]


class Terminal:
    """A TN3270 or TN3270E terminal with a screen buffer that understands the orders."""

    def __init__(self, port, rows=24, columns=80):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.events = collections.deque()
        self.state, self.data, self.sb = "data", bytearray(), bytearray()
        self.tn3270e = False
        self.sequence = 0
        self.rows, self.columns = rows, columns
        self.cells = [0] * (rows * columns)
        self.fields = {}  # address -> (attribute byte, {extended type: value})
        self.cursor = 0

    def close(self):
        self.sock.close()

    # Telnet.

    def send(self, data):
        self.sock.sendall(bytes(data))

    def send_option(self, verb, option):
        self.send([IAC, verb, option])

    def send_sb(self, option, payload):
        self.send(bytes([IAC, SB, option]) + bytes(payload) + bytes([IAC, SE]))

    def send_record(self, data, header=None):
        if self.tn3270e and header is None:
            header = bytes([0, 0, 0, self.sequence >> 8, self.sequence & 0xFF])
            self.sequence += 1
        self.send((header or b"") + bytes(data).replace(b"\xff", b"\xff\xff") + bytes([IAC, EOR]))

    def next(self):
        while not self.events:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise EOFError("the host closed the connection")
            for byte in chunk:
                self._byte(byte)
        return self.events.popleft()

    def _byte(self, byte):
        if self.state == "data":
            if byte == IAC:
                self.state = "iac"
            else:
                self.data.append(byte)
        elif self.state == "iac":
            self.state = "data"
            if byte == IAC:
                self.data.append(byte)
            elif byte == EOR:
                self.events.append(("record", bytes(self.data)))
                self.data.clear()
            elif byte in (DO, DONT, WILL, WONT):
                self.state = byte
            elif byte == SB:
                self.state, self.sb = "sb", bytearray()
        elif self.state in (DO, DONT, WILL, WONT):
            self.events.append((self.state, byte))
            self.state = "data"
        elif self.state == "sb":
            if byte == IAC:
                self.state = "sb-iac"
            else:
                self.sb.append(byte)
        elif self.state == "sb-iac":
            if byte == SE:
                self.events.append(("sb", bytes(self.sb)))
                self.state = "data"
            else:
                self.sb.append(byte)
                self.state = "sb"

    def plain_negotiation(self, terminal_type, first_do_answered=False):
        """Answers DO TERMINAL-TYPE, SEND, then the four END-OF-RECORD and BINARY requests."""
        if not first_do_answered:
            assert self.next() == (DO, TERMINAL_TYPE)
        self.send_option(WILL, TERMINAL_TYPE)
        assert self.next() == ("sb", bytes([TERMINAL_TYPE, 1]))
        self.send_sb(TERMINAL_TYPE, b"\x00" + terminal_type.encode())
        asked = {self.next() for _ in range(4)}
        assert asked == {(DO, END_OF_RECORD), (WILL, END_OF_RECORD), (DO, BINARY), (WILL, BINARY)}, asked
        for verb, option in sorted(asked):
            self.send_option(WILL if verb == DO else DO, option)

    def record(self):
        """The next record; in TN3270E its header is split off: (header, data)."""
        while True:
            event = self.next()
            if event[0] == "record":
                data = event[1]
                return (data[:5], data[5:]) if self.tn3270e else (None, data)

    # The screen.

    def screen(self, expect_command=None):
        """Reads the next record, applies it as a 3270 write and returns (header, command)."""
        header, data = self.record()
        if expect_command is not None:
            assert data[0] == expect_command, "command 0x%02X, not 0x%02X" % (data[0], expect_command)
        self.apply(data)
        return header, data

    def apply(self, data):
        command, i = data[0], 2
        if command in (0xF5, 0x7E):
            self.cells = [0] * (self.rows * self.columns)
            self.fields = {}
            address = 0
        elif command == 0xF1:
            address = self.cursor
        else:
            return
        size = len(self.cells)
        while i < len(data):
            order = data[i]
            if order == 0x11:  # SBA
                address = address_of(data[i + 1], data[i + 2])
                i += 3
            elif order == 0x1D:  # SF
                self.fields[address] = (data[i + 1], {})
                self.cells[address] = 0
                address, i = (address + 1) % size, i + 2
            elif order == 0x29:  # SFE
                pairs = {data[i + 2 + 2 * k]: data[i + 3 + 2 * k] for k in range(data[i + 1])}
                self.fields[address] = (pairs.get(0xC0, 0x40), pairs)
                self.cells[address] = 0
                address, i = (address + 1) % size, i + 2 + 2 * data[i + 1]
            elif order == 0x28:  # SA
                i += 3
            elif order == 0x13:  # IC
                self.cursor, i = address, i + 1
            elif order == 0x3C:  # RA
                stop = address_of(data[i + 1], data[i + 2])
                while True:
                    self.cells[address] = data[i + 3]
                    address = (address + 1) % size
                    if address == stop:
                        break
                i += 4
            elif order == 0x12:  # EUA
                stop = address_of(data[i + 1], data[i + 2])
                while True:
                    if address not in self.fields and not self.protected(address):
                        self.cells[address] = 0
                    address = (address + 1) % size
                    if address == stop:
                        break
                i += 3
            elif order < 0x40:
                raise AssertionError("unexpected order 0x%02X" % order)
            else:
                self.cells[address] = order
                address, i = (address + 1) % size, i + 1

    def attribute(self, address):
        """The attribute byte of the field that holds the address."""
        for back in range(len(self.cells)):
            at = (address - back) % len(self.cells)
            if at in self.fields:
                return self.fields[at][0]
        return None

    def protected(self, address):
        return bool(self.attribute(address) & 0x20)

    def row(self, row):
        start = row * self.columns
        return "".join(" " if a in self.fields or self.cells[a] == 0 else bytes([self.cells[a]]).decode("cp037")
                       for a in range(start, start + self.columns))

    def text(self):
        return "\n".join(self.row(r) for r in range(self.rows))

    def find(self, words):
        """The address just after the first place where the words stand on the screen."""
        flat = self.text().replace("\n", "")
        return flat.index(words) + len(words)

    def next_input(self, address):
        """The first data position of the next unprotected field at or after the address."""
        for at in range(address, len(self.cells)):
            if at in self.fields and not self.fields[at][0] & 0x20:
                return at + 1
        raise AssertionError("no input field after %d" % address)

    def press(self, aid, **fields):
        """Sends an AID with the given fields as modified, each named by the label before it."""
        data = bytearray([aid]) + address_bytes(self.cursor)
        for label, value in fields.items():
            data += b"\x11" + address_bytes(self.next_input(self.find(label))) + value.encode("cp037")
        self.send_record(data)


class PracticeHostTest(unittest.TestCase):
    def start(self, *options):
        host = Host(*options)
        self.addCleanup(lambda: self.assertEqual(host.stop(), 0, "the host should end cleanly on SIGTERM"))
        return host

    def connect(self, host, **size):
        terminal = Terminal(host.port, **size)
        self.addCleanup(terminal.close)
        return terminal

    def answer_query(self, terminal, reply=QUERY_REPLY_24x80_43x80):
        header, data = terminal.record()
        self.assertEqual(data, bytes.fromhex("F3 0005 01 FF 02"), "Read Partition Query")
        terminal.send_record(reply)
        return header

    def log_on(self, terminal, user="joe", password="demo"):
        terminal.press(ENTER, **{"User ID . . . .": user, "Password  . . .": password})
        return terminal.screen()

    def test_plain_tn3270_log_on_screens_and_keys(self):
        host = self.start("--no-tn3270e")
        terminal = self.connect(host)
        terminal.plain_negotiation("IBM-3278-2-E")
        self.answer_query(terminal, bytes.fromhex("88 0004 81FF"))
        _, data = terminal.screen(0xF5)
        self.assertEqual(data[1] & 0x02, 0x02, "the WCC frees the keyboard")
        self.assertIn("Velkor Keswin practice host", terminal.row(0))
        self.assertIn("Enter = Right Ctrl or keypad Enter", terminal.row(22))
        self.assertIn("Reset = Esc", terminal.row(22))
        self.assertIn("PF3 = F3", terminal.row(23))
        user_field = terminal.next_input(terminal.find("User ID . . . ."))
        password_field = terminal.next_input(terminal.find("Password  . . ."))
        self.assertEqual(terminal.cursor, user_field)
        self.assertEqual(terminal.attribute(user_field) & 0x2C, 0x00, "user ID: unprotected, displayed")
        self.assertEqual(terminal.attribute(password_field) & 0x2C, 0x0C, "password: unprotected, hidden")

        self.log_on(terminal, password="wrong")
        self.assertIn("password is not correct", terminal.row(21))
        self.assertIn("JOE", terminal.row(8), "the user ID is shown again")
        self.assertEqual(terminal.cursor, password_field)
        self.log_on(terminal)
        self.assertIn("Main menu", terminal.row(0))
        self.assertIn("Logged on as JOE", terminal.text())

        terminal.press(ENTER, **{"Option ===>": "2"})
        terminal.screen(0xF5)
        row3 = range(3 * 80, 4 * 80)
        colours = [terminal.fields[a][1].get(0x42) for a in row3 if a in terminal.fields]
        self.assertEqual(colours, [0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7], "SFE: the seven colours")
        row6 = [terminal.fields[a] for a in range(6 * 80, 7 * 80) if a in terminal.fields]
        self.assertEqual([pairs.get(0x41) for _, pairs in row6[:3]], [0xF1, 0xF2, 0xF4], "blink, reverse, underscore")
        self.assertEqual(row6[3][0] & 0x0C, 0x08, "intensified")
        self.assertIn("Reset = Esc", terminal.row(22))
        terminal.press(PF3)
        terminal.screen(0xF5)

        terminal.send_record([CLEAR])  # the terminal blanks its screen; the host draws the menu again
        terminal.screen(0xF5)
        self.assertIn("Main menu", terminal.row(0))
        terminal.press(PF3)
        terminal.screen(0xF5)
        self.assertIn("JOE is logged off", terminal.row(21))

        text, log = host.log()
        self.assertNotIn("demo", text)
        self.assertNotIn("wrong", text)
        negotiated = [e for e in log if e["event"] == "negotiated"][0]
        self.assertEqual((negotiated["mode"], negotiated["terminal"]), ("tn3270", "IBM-3278-2-E"))
        logons = [e for e in log if e["event"] == "inbound" and e["screen"] == "logon"]
        self.assertEqual(logons[0]["aid"], "ENTER")
        self.assertEqual(logons[0]["fields"], {"userid": "joe", "password": "********"})
        self.assertEqual([e["accepted"] for e in log if e["event"] == "logon"], [False, True])
        self.assertEqual(logons[0]["cursor"], {"address": user_field, "row": 9, "column": 29})
        self.assertEqual([e["aid"] for e in log if e["event"] == "inbound"][-2:], ["CLEAR", "PF3"])
        self.assertEqual([e["screen"] for e in log if e["event"] == "inbound"][-4:], ["menu", "colours", "menu", "menu"])

    def test_attention_is_answered_and_logged(self):
        host = self.start("--no-tn3270e")
        terminal = self.connect(host)
        terminal.plain_negotiation("IBM-3278-2-E")
        self.answer_query(terminal, bytes.fromhex("88 0004 81FF"))
        terminal.screen(0xF5)
        terminal.send([IAC, 244])  # IP: the ATTN key
        _, data = terminal.screen()
        self.assertIn("ATTN", data[3:].decode("cp037"))
        _, records = host.log()
        self.assertEqual([r["name"] for r in records if r["event"] == "command"], ["ATTN"])

    def test_tn3270e_device_type_functions_bind_and_responses(self):
        host = self.start("--lu", "PRACT01")
        terminal = self.connect(host, rows=43)
        self.assertEqual(terminal.next(), (DO, TN3270E))
        terminal.send_option(WILL, TN3270E)
        self.assertEqual(terminal.next(), ("sb", bytes([TN3270E, 8, 2])), "SEND DEVICE-TYPE")
        terminal.send_sb(TN3270E, b"\x02\x07IBM-3278-4-E\x01PRACT01")
        self.assertEqual(terminal.next(), ("sb", b"\x28\x02\x04IBM-3278-4-E\x01PRACT01"), "DEVICE-TYPE IS")
        terminal.send_sb(TN3270E, bytes([3, 7, 0, 1, 2, 3, 4]))
        self.assertEqual(terminal.next(), ("sb", bytes([TN3270E, 3, 7, 0, 2])), "the host offers BIND-IMAGE, RESPONSES")
        terminal.send_sb(TN3270E, bytes([3, 4, 0, 2]))
        terminal.tn3270e = True

        header, bind = terminal.record()
        self.assertEqual(header[0], 3, "BIND-IMAGE")
        self.assertEqual(bind[0], 0x31)
        self.assertEqual(list(bind[20:24]), [24, 80, 43, 80], "default and alternate rows and columns")
        self.assertEqual(self.answer_query(terminal)[:3], bytes([0, 0, 0]))

        header, _ = terminal.screen(0x7E)  # Erase/Write Alternate: 80 x 43
        self.assertEqual(header[:3], bytes([0, 0, 2]), "3270-DATA, ALWAYS-RESPONSE")
        self.assertIn("Reset = Esc", terminal.row(41))
        self.assertIn("LU PRACT01", terminal.text())
        terminal.send_record([0x00], header=bytes([2, 0, 0]) + header[3:5])  # positive response

        self.log_on(terminal)
        terminal.press(ENTER, **{"Option ===>": "1"})
        terminal.screen(0x7E)
        self.assertIn("Data entry form", terminal.row(0))
        terminal.press(ENTER, **{"Name . . . . . .": "Ada", "Quantity . . . .": "x"})
        header, _ = terminal.screen(0xF1)
        self.assertEqual(header[2], 1, "a message asks for a response on error only")
        self.assertIn("digits only", terminal.row(40))
        self.assertEqual(terminal.cursor, terminal.next_input(terminal.find("Quantity . . . .")))
        terminal.press(ENTER, **{"Name . . . . . .": "Ada", "Department . . .": "Sales",
                                 "Quantity . . . .": "12"})
        terminal.screen(0xF1)
        self.assertIn("Record 1 received.", terminal.row(40))
        self.assertEqual(terminal.row(10).strip(), "Name . . . . . . Ada")
        self.assertEqual(terminal.row(12).strip(), "Quantity . . . . 12")
        self.assertNotIn("Ada", terminal.row(4), "the host erased the input fields")
        terminal.press(PF5, **{"Comment  . . . .": "hi"})
        _, read_modified = terminal.record()
        self.assertEqual(read_modified, b"\xF6")
        terminal.press(PF5, **{"Comment  . . . .": "hi"})
        terminal.screen(0xF1)
        self.assertIn("Read Modified: AID PF5, modified fields: comment.", terminal.row(40))

        terminal.press(PF3)
        terminal.screen(0x7E)
        terminal.press(ENTER, **{"Option ===>": "4"})
        header, bad = terminal.record()
        self.assertEqual((header[2], bad), (1, b"\x20"), "an invalid command, response on error")
        terminal.send_record([0x00], header=bytes([2, 0, 1]) + header[3:5])  # negative: command reject
        header, _ = terminal.screen(0xF1)
        self.assertEqual(header[2], 2)
        terminal.send_record([0x00], header=bytes([2, 0, 0]) + header[3:5])
        terminal.screen(0x7E)
        self.assertIn("negative response, COMMAND-REJECT", terminal.row(40))
        self.assertIn("positive response", terminal.row(40))

        _, log = host.log()
        negotiated = [e for e in log if e["event"] == "negotiated"][0]
        self.assertEqual(negotiated["functions"], ["bind-image", "responses"])
        self.assertEqual(negotiated["device"], "PRACT01")
        responses = [e for e in log if e["event"] == "response"]
        self.assertEqual([r["positive"] for r in responses], [True, False, True])
        self.assertEqual(responses[0]["record"], "logon screen")
        form = [e for e in log if e["event"] == "form"][0]
        self.assertEqual(form["values"], {"name": "Ada", "department": "Sales", "quantity": "12", "comment": ""})
        query = [e for e in log if e["event"] == "query-reply"][0]
        self.assertEqual(query["alternate"], [43, 80])

    def test_reject_falls_back_and_lu_in_use(self):
        host = self.start("--lu", "ONLY1", "--lu", "SPARE2")
        first = self.connect(host)
        self.assertEqual(first.next(), (DO, TN3270E))
        first.send_option(WILL, TN3270E)
        first.next()
        first.send_sb(TN3270E, b"\x02\x07IBM-3279-2-E\x01ONLY1")
        self.assertEqual(first.next()[1][:2], b"\x28\x02")

        second = self.connect(host)  # served while the first stays connected
        self.assertEqual(second.next(), (DO, TN3270E))
        second.send_option(WILL, TN3270E)
        second.next()
        second.send_sb(TN3270E, b"\x02\x07IBM-3279-2-E\x01ONLY1")
        self.assertEqual(second.next(), ("sb", bytes([TN3270E, 2, 6, 5, 1])), "REJECT REASON DEVICE-IN-USE")
        second.send_option(WONT, TN3270E)
        self.assertEqual(second.next(), (DONT, TN3270E))
        self.assertEqual(second.next(), (DO, TERMINAL_TYPE))
        second.plain_negotiation("IBM-3279-2", first_do_answered=True)
        self.answer_query(second)
        second.rows = 43
        second.screen(0x7E)
        self.assertIn("Connected by TN3270 as LU SPARE2", second.text())

    def test_forced_reject_14_bit_addresses_and_one_byte_writes(self):
        host = self.start("--reject-tn3270e", "inv-name", "--14-bit", "--one-byte-writes", "--no-query")
        terminal = self.connect(host, rows=27, columns=132)
        self.assertEqual(terminal.next(), (DO, TN3270E))
        terminal.send_option(WILL, TN3270E)
        terminal.next()
        terminal.send_sb(TN3270E, b"\x02\x07IBM-3278-5")
        self.assertEqual(terminal.next(), ("sb", bytes([TN3270E, 2, 6, 5, 3])), "REJECT REASON INV-NAME")
        terminal.send_option(WONT, TN3270E)
        terminal.next()
        terminal.plain_negotiation("IBM-3278-5")
        _, data = terminal.screen(0x7E)
        self.assertEqual(data[2], 0x11)
        self.assertEqual(data[3] & 0xC0, 0, "14-bit address")
        self.assertIn("Reset = Esc", terminal.row(25))
        self.assertIn("screen 132 x 27", terminal.text())


if __name__ == "__main__":
    unittest.main()
