"""The practice host's TN5250 service seen from a terminal: a small 5250 display written here from
the Telnet and TN5250 definitions and the 5250 data stream, sharing no code with the host. It
negotiates, answers the query, keeps a screen with its format table, types into fields and
sends the replies of Read Input Fields and Read MDT Fields.
"""

import collections
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import unittest

HOST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                    "tools", "practice-host", "practice_host.py")
PYTHON = "/usr/bin/python3"

IAC, DONT, DO, WONT, WILL, SB, SE, EOR = 255, 254, 253, 252, 251, 250, 240, 239
BINARY, TERMINAL_TYPE, END_OF_RECORD = 0, 24, 25

ENTER, HELP_AID, F3, F12 = 0xF1, 0xF3, 0x33, 0x3C
QUERY = bytes.fromhex("04 F3 00 05 D9 70 00")


def ebcdic(text):
    return text.encode("cp037")


def gds(data, flags=0, opcode=0x00):
    return bytes([(len(data) + 10) >> 8, (len(data) + 10) & 0xFF, 0x12, 0xA0, 0, 0, 4,
                  flags >> 8, flags & 0xFF, opcode]) + bytes(data)


def query_reply(device="3179", model="002"):
    body = bytearray(68)
    body[0:7] = bytes([0x00, 0x44, 0xD9, 0x70, 0x80, 0x00, 0x43])
    body[7:10] = bytes([0x04, 0x03, 0x10])
    body[26] = 0x01
    body[27:31] = ebcdic(device)
    body[31:34] = ebcdic(model)
    body[34:36] = bytes([0x82, 0xFF])
    body[41] = 0x01
    body[46:49] = bytes([0x21, 0x31, 0x46])
    return bytes([0, 0, 0x88]) + bytes(body)


def write_capture(path, conversation):
    """The conversation as a classic capture file: one TCP segment per chunk, the terminal on
    127.0.0.1:40000 and the host on port 23, so that dissectors take it for Telnet."""
    seq = {True: 1000, False: 5000}

    def checksum(data):
        if len(data) % 2:
            data += b"\0"
        total = sum(struct.unpack("!%dH" % (len(data) // 2), data))
        while total >> 16:
            total = (total & 0xFFFF) + (total >> 16)
        return ~total & 0xFFFF

    with open(path, "wb") as out:
        out.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, 1))
        for number, (from_terminal, payload) in enumerate(conversation):
            ports = (40000, 23) if from_terminal else (23, 40000)
            tcp = struct.pack("!HHIIBBHHH", ports[0], ports[1], seq[from_terminal], seq[not from_terminal],
                              0x50, 0x18, 65535, 0, 0)
            ip = struct.pack("!BBHHHBBH4s4s", 0x45, 0, 40 + len(payload), number, 0, 64, 6, 0,
                             bytes([127, 0, 0, 1]), bytes([127, 0, 0, 1]))
            ip = ip[:10] + struct.pack("!H", checksum(ip)) + ip[12:]
            seq[from_terminal] += len(payload)
            frame = bytes(12) + b"\x08\x00" + ip + tcp + payload
            out.write(struct.pack("<IIII", number, 0, len(frame), len(frame)) + frame)


class Host:
    """The practice host as a child process serving TN5250 on a free port."""

    def __init__(self, *options):
        self.dir = tempfile.TemporaryDirectory()
        self.log_path = os.path.join(self.dir.name, "host.jsonl")
        self.process = subprocess.Popen([PYTHON, HOST, "--tn5250", "0", "--log", self.log_path, *options],
                                        stdout=subprocess.PIPE, text=True)
        words = self.process.stdout.readline().split()
        assert words[:2] == ["tn5250", "127.0.0.1"], words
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


class Field:
    def __init__(self, start, length, ffw, attribute):
        self.start, self.length, self.ffw, self.attribute = start, length, ffw, attribute
        self.modified = bool(ffw & 0x0800)


class Terminal:
    """A 24 x 80 5250 display: Telnet, GDS records, the commands and orders the host uses."""

    ROWS, COLUMNS = 24, 80

    def __init__(self, port, terminal_type="IBM-3179-2", answer_query=True):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.terminal_type = terminal_type
        self.answer_query = answer_query
        self.events = collections.deque()
        self.state, self.data, self.sb = "data", bytearray(), bytearray()
        self.options_seen = []
        self.records = []  # every GDS record as it came
        self.cells = bytearray(self.ROWS * self.COLUMNS)
        self.fields = []
        self.cursor = 0
        self.pending_read = None
        self.locked = True
        self.error_line = None
        self.queries = 0
        self.conversation = []  # (from the terminal, bytes) as they went, for a capture file

    # Telnet.

    def _send_raw(self, data):
        self.conversation.append((True, bytes(data)))
        self.sock.sendall(data)

    def send_record(self, data):
        self._send_raw(bytes(data).replace(b"\xff", b"\xff\xff") + bytes([IAC, EOR]))

    def _feed(self, chunk):
        for byte in chunk:
            if self.state == "data":
                if byte == IAC:
                    self.state = "iac"
                else:
                    self.data.append(byte)
            elif self.state == "iac":
                if byte == IAC:
                    self.data.append(IAC)
                    self.state = "data"
                elif byte == EOR:
                    self.events.append(("record", bytes(self.data)))
                    self.data.clear()
                    self.state = "data"
                elif byte in (WILL, WONT, DO, DONT):
                    self.state = ("option", byte)
                elif byte == SB:
                    self.sb.clear()
                    self.state = "sb"
                else:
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
            else:
                self.events.append(("option", self.state[1], byte))
                self.state = "data"

    def next_event(self):
        while not self.events:
            chunk = self.sock.recv(65536)
            if not chunk:
                return ("closed",)
            self.conversation.append((False, chunk))
            self._feed(chunk)
        return self.events.popleft()

    def negotiate(self):
        """Answers the host's options until the first record arrives and has been run."""
        while True:
            event = self.next_event()
            if event[0] == "closed":
                return False
            if event[0] == "option":
                verb, option = event[1], event[2]
                self.options_seen.append((verb, option))
                if option in (BINARY, END_OF_RECORD, TERMINAL_TYPE):
                    self._send_raw(bytes([IAC, WILL if verb == DO else DO, option]) if verb in (DO, WILL) else b"")
                else:
                    self._send_raw(bytes([IAC, WONT if verb == DO else DONT, option]))
            elif event[0] == "sb" and event[1][:2] == bytes([TERMINAL_TYPE, 1]):
                self._send_raw(bytes([IAC, SB, TERMINAL_TYPE, 0]) + self.terminal_type.encode("ascii")
                               + bytes([IAC, SE]))
            elif event[0] == "record":
                self.run_record(event[1])
                return True

    def wait_screen(self):
        """Runs records until one leaves the keyboard waiting for the operator."""
        while True:
            event = self.next_event()
            if event[0] == "closed":
                return False
            if event[0] == "record":
                self.run_record(event[1])
                if self.pending_read is not None:
                    return True

    def close(self):
        self.sock.close()

    # The 5250 data stream.

    def address(self, row, column):
        return (row - 1) * self.COLUMNS + column - 1

    def run_record(self, record):
        self.records.append(record)
        assert (record[0] << 8) | record[1] == len(record), record.hex(" ")
        assert record[2:4] == b"\x12\xA0" and record[6] == 4, record.hex(" ")
        data = record[10:]
        self.pending_read = None
        i = 0
        while i < len(data):
            assert data[i] == 0x04, "command expected at %d: %s" % (i, data.hex(" "))
            command = data[i + 1]
            i += 2
            if command == 0x40:  # Clear Unit
                self.cells = bytearray(self.ROWS * self.COLUMNS)
                self.fields, self.cursor, self.error_line = [], 0, None
            elif command == 0x11:  # Write To Display
                i = self._write(data, i)
            elif command == 0x21:  # Write Error Code
                end = data.find(b"\x04", i)
                end = len(data) if end < 0 else end
                self.error_line = data[i:end]
                self.locked = True
                i = end
            elif command in (0x42, 0x52):  # Read Input Fields, Read MDT Fields
                self.pending_read = command
                i += 2
            elif command == 0xF3:  # Write Structured Field
                length = (data[i] << 8) | data[i + 1]
                sf = data[i:i + length]
                i += length
                if sf[2:4] == b"\xD9\x70":
                    self.queries += 1
                    if self.answer_query:
                        self.send_record(gds(query_reply(), opcode=0x00))
            else:
                raise AssertionError("command %02X" % command)

    def _write(self, data, i):
        cc1, cc2 = data[i], data[i + 1]
        i += 2
        if cc1 & 0xE0 == 0xE0:  # reset every MDT, null every non-bypass field
            for field in self.fields:
                field.modified = False
                if not field.ffw & 0x2000:
                    self.cells[field.start:field.start + field.length] = bytes(field.length)
        address = 0
        while i < len(data) and data[i] != 0x04:
            order = data[i]
            if order == 0x01:  # Start Of Header
                self.fields = []
                i += 2 + data[i + 1]
            elif order == 0x11:  # Set Buffer Address
                address = self.address(data[i + 1], data[i + 2])
                i += 3
            elif order == 0x13:  # Insert Cursor
                self.cursor = self.address(data[i + 1], data[i + 2])
                i += 3
            elif order == 0x02:  # Repeat To Address
                end = self.address(data[i + 1], data[i + 2])
                self.cells[address:end + 1] = bytes([data[i + 3]]) * (end + 1 - address)
                address = end + 1
                i += 4
            elif order == 0x03:  # Erase To Address: characters only here
                end = self.address(data[i + 1], data[i + 2])
                assert data[i + 3] == 2 and data[i + 4] == 0x00, data[i:i + 5].hex(" ")
                self.cells[address:end + 1] = bytes(end + 1 - address)
                address = end + 1
                i += 5
            elif order == 0x1D:  # Start Field
                i += 1
                ffw = None
                if data[i] & 0xC0 == 0x40:
                    ffw = (data[i] << 8) | data[i + 1]
                    i += 2
                    while data[i] & 0xC0 == 0x80:  # field control words
                        i += 2
                attribute = data[i]
                length = (data[i + 1] << 8) | data[i + 2]
                i += 3
                self.cells[address] = attribute
                if ffw is not None:
                    self.fields.append(Field(address + 1, length, ffw, attribute))
                address += 1
            else:
                self.cells[address] = order
                address += 1
                i += 1
        if cc2 & 0x08:
            self.locked = False
            self.error_line = None
        return i

    # Reading the screen.

    def text(self, row, column=1, length=None):
        start = self.address(row, column)
        end = start + (length or self.COLUMNS - column + 1)
        return bytes(b if b >= 0x40 else 0x40 for b in self.cells[start:end]).decode("cp037")

    def screen_text(self):
        return "\n".join(self.text(row) for row in range(1, self.ROWS + 1))

    def field_at(self, row, column):
        start = self.address(row, column)
        return next(field for field in self.fields if field.start == start)

    # Operator actions.

    def type(self, row, column, text, encoded=None):
        field = self.field_at(row, column)
        data = encoded if encoded is not None else ebcdic(text)
        assert len(data) <= field.length
        self.cells[field.start:field.start + field.length] = data + bytes(field.length - len(data))
        field.modified = True
        self.cursor = field.start + len(data)

    def reset(self):
        self.locked = False
        self.error_line = None

    def field_data(self, field, all_fields):
        data = bytes(self.cells[field.start:field.start + field.length])
        if field.ffw & 0x0700 == 0x0700:  # signed numeric: the sign position stays home
            sign, data = data[-1], data[:-1]
            if sign == 0x60 and data:
                data = data[:-1] + bytes([0xD0 | (data[-1] & 0x0F)])
        if all_fields:
            return data.replace(b"\x00", b"\x40")
        return data.rstrip(b"\x00")

    def aid(self, aid, with_data=True):
        assert not self.locked, "keyboard locked"
        row, column = self.cursor // self.COLUMNS + 1, self.cursor % self.COLUMNS + 1
        out = bytearray([row, column, aid])
        if with_data and self.pending_read == 0x42 and any(f.modified for f in self.fields):
            for field in self.fields:
                out += self.field_data(field, True)
        elif with_data and self.pending_read == 0x52:
            for field in self.fields:
                if field.modified:
                    out += bytes([0x11, field.start // self.COLUMNS + 1, field.start % self.COLUMNS + 1])
                    out += self.field_data(field, False)
        self.locked = True
        self.send_record(gds(out, opcode=0x00))


class Tn5250Test(unittest.TestCase):
    def setUp(self):
        self.host = None
        self.terminal = None

    def tearDown(self):
        if self.terminal:
            self.terminal.close()
        if self.host:
            self.assertEqual(self.host.stop(), 0)

    def start(self, *options, **terminal_options):
        self.host = Host(*options)
        self.terminal = Terminal(self.host.port, **terminal_options)
        return self.terminal

    def wait_log(self, event, count=1):
        for _ in range(100):
            _, records = self.host.log()
            found = [r for r in records if r["event"] == event]
            if len(found) >= count:
                return found
            self.terminal.sock.settimeout(0.05)
            try:
                chunk = self.terminal.sock.recv(65536)
                if chunk:
                    self.terminal.conversation.append((False, chunk))
                    self.terminal._feed(chunk)
            except socket.timeout:
                pass
            finally:
                self.terminal.sock.settimeout(10)
        self.fail("no %s event in the log" % event)

    def sign_on(self, user="alice", password="demo"):
        terminal = self.terminal
        self.assertTrue(terminal.negotiate())
        self.assertTrue(terminal.wait_screen())
        terminal.type(8, 53, user)
        terminal.type(9, 53, password)
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())

    def test_negotiation_query_and_sign_on_screen(self):
        terminal = self.start()
        self.assertTrue(terminal.negotiate())
        # The first record is the query, alone, with the No Operation code.
        self.assertEqual(terminal.records[0], bytes.fromhex("00 11 12 A0 00 00 04 00 00 00") + QUERY)
        for option in (TERMINAL_TYPE, END_OF_RECORD, BINARY):
            self.assertIn((DO, option), terminal.options_seen)
        for option in (END_OF_RECORD, BINARY):
            self.assertIn((WILL, option), terminal.options_seen)
        self.assertTrue(terminal.wait_screen())
        self.assertEqual(terminal.queries, 1)
        screen = terminal.screen_text()
        self.assertIn("Sign On", screen)
        self.assertIn("IBM-3179-2", screen)
        self.assertIn("Enter = Enter    Reset = Left Ctrl    Field Exit = Right Ctrl or keypad Enter", screen)
        self.assertIn("Field+ = keypad +   Field- = keypad -", screen)
        user, password = terminal.field_at(8, 53), terminal.field_at(9, 53)
        self.assertEqual((user.length, user.ffw, user.attribute), (10, 0x4020, 0x24))
        self.assertEqual((password.length, password.attribute), (10, 0x27))  # non-display
        self.assertEqual(terminal.cursor, user.start)
        self.assertEqual(terminal.pending_read, 0x52)
        replies = self.wait_log("query-reply")
        self.assertEqual([(r["device_type"], r["model"]) for r in replies], [("3179", "002")])
        negotiated = self.wait_log("negotiated")[0]
        self.assertEqual((negotiated["mode"], negotiated["terminal"]), ("tn5250", "IBM-3179-2"))

    def test_other_terminal_types_are_refused_with_a_line_of_text(self):
        for terminal_type in ("IBM-3278-2", "VT100"):
            with self.subTest(terminal_type):
                terminal = self.start(terminal_type=terminal_type)
                self.assertFalse(terminal.negotiate())
                self.assertIn(b"is not a 5250 display", bytes(terminal.data))
                self.assertEqual(self.wait_log("not-5250")[0]["event"], "not-5250")
                self.tearDown()
                self.host = self.terminal = None

    def test_without_a_query_reply_the_host_goes_on(self):
        terminal = self.start("--query-timeout", "0.3", answer_query=False)
        self.assertTrue(terminal.negotiate())
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Sign On", terminal.screen_text())
        self.wait_log("query-timeout")

    def test_sign_on_with_wrong_and_right_password_never_logs_it(self):
        terminal = self.start("--password", "Zebra7")
        self.sign_on("bob", "wrongpw")
        self.assertIn("Password not correct for user BOB.", terminal.screen_text())
        # The user ID is kept, and goes back to the host as typed data.
        self.assertEqual(terminal.text(8, 53, 3), "BOB")
        self.assertTrue(terminal.field_at(8, 53).modified)
        terminal.type(9, 53, "Zebra7")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Main Menu", terminal.screen_text())
        self.assertIn("Signed on as BOB", terminal.screen_text())
        logons = self.wait_log("logon", 2)
        self.assertEqual([(r["user"], r["accepted"]) for r in logons], [("BOB", False), ("BOB", True)])
        text, records = self.host.log()
        inbound = [r for r in records if r["event"] == "inbound"]
        self.assertEqual(inbound[0]["fields"]["password"], "********")
        self.assertEqual(inbound[0]["record"], "mdt-fields")
        self.assertNotIn("Zebra7", text)
        self.assertNotIn("wrongpw", text)

    def test_form_fields_read_input_fields_and_signed_numbers(self):
        terminal = self.start()
        self.sign_on()
        terminal.type(19, 8, "1")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Order Entry", terminal.screen_text())
        self.assertEqual(terminal.pending_read, 0x42)
        kinds = {(f.start // 80 + 1, f.start % 80 + 1): (f.ffw, f.length, f.attribute) for f in terminal.fields}
        self.assertEqual(kinds, {
            (4, 25): (0x4008, 20, 0x24),  # mandatory entry
            (6, 25): (0x4020, 8, 0x24),  # monocase
            (8, 25): (0x4305, 5, 0x24),  # numeric only, right-adjust zero fill
            (10, 25): (0x4700, 7, 0x24),  # signed numeric
            (12, 25): (0x4506, 2, 0x24),  # digits only, right-adjust blank fill
            (14, 25): (0x5000, 40, 0x30),  # Dup allowed, column separators
        })
        # An empty quantity is refused on the error line; the keyboard waits for Reset.
        terminal.type(4, 25, "Acme")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Quantity must be a number above 0.", terminal.error_line.decode("cp037"))
        self.assertTrue(terminal.locked)
        terminal.reset()
        terminal.type(6, 25, "BOLT")
        terminal.type(8, 25, "00005")
        terminal.type(10, 25, "", encoded=ebcdic("000012") + b"\x60")  # Field- leaves a minus sign
        terminal.type(12, 25, " 2")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Order 1: Acme, 5 x BOLT, price change -12", terminal.text(20))
        # The write nulled the input fields and reset their MDT bits, keeping the format table.
        self.assertEqual(len(terminal.fields), 6)
        self.assertEqual(terminal.text(4, 25, 4), "    ")
        self.assertFalse(any(f.modified for f in terminal.fields))
        form = self.wait_log("form")[0]
        self.assertEqual(form["values"], {"name": "Acme", "item": "BOLT", "quantity": "00005", "price": "-000012",
                                          "copies": " 2", "comment": ""})
        # A reply whose length does not match the fields is reported, not misread.
        terminal.send_record(gds(bytes([4, 26, ENTER]) + ebcdic("short")))
        self.assertTrue(terminal.wait_screen())
        self.assertIn("input fields of 5 bytes, 81 expected", terminal.error_line.decode("cp037"))
        self.wait_log("malformed")
        terminal.reset()
        # F3 sends no data (Start Of Header mask) and goes back to the menu.
        terminal.aid(F3, with_data=False)
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Main Menu", terminal.screen_text())

    @unittest.skipUnless(shutil.which("tshark"), "tshark is not installed")
    def test_an_outside_dissector_finds_nothing_malformed_in_a_whole_session(self):
        terminal = self.start()
        self.sign_on()
        terminal.type(19, 8, "1")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        terminal.type(4, 25, "Acme")
        terminal.aid(ENTER)  # refused: no quantity
        self.assertTrue(terminal.wait_screen())
        terminal.reset()
        terminal.type(8, 25, "00005")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        terminal.aid(F3, with_data=False)
        self.assertTrue(terminal.wait_screen())
        capture = os.path.join(self.host.dir.name, "session.pcap")
        write_capture(capture, terminal.conversation)
        run = subprocess.run(["tshark", "-n", "-r", capture, "-T", "fields", "-e", "frame.number",
                              "-e", "_ws.col.Protocol", "-e", "_ws.expert", "-e", "_ws.malformed"],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        rows = [line.split("\t") for line in run.stdout.splitlines()]
        records = [row for row in rows if row[1] == "TN5250"]
        # The query, its reply, four screens, four inputs and the error line all read as TN5250.
        self.assertGreaterEqual(len(records), 10)
        self.assertEqual([row for row in rows if any(field.strip() for field in row[2:])], [])

    def test_keys_attention_system_request_help_and_sign_off(self):
        terminal = self.start()
        self.sign_on()
        terminal.send_record(gds(b"", flags=0x4000))  # Attention
        terminal.send_record(gds(ebcdic("WRKJOB"), flags=0x0400))  # System Request with its line
        terminal.send_record(gds(ebcdic("0008"), flags=0x0100))  # Help in an error state
        while "Keys of This Emulator" not in terminal.screen_text():
            self.assertTrue(terminal.wait_screen())
        self.assertIn("Help for 0008", terminal.text(20))
        self.assertIn("Field Exit                           Right Ctrl or keypad Enter", terminal.screen_text())
        commands = self.wait_log("command", 3)
        self.assertEqual([c["name"] for c in commands], ["ATTN", "SYSREQ", "HELP"])
        self.assertEqual(commands[1]["text"], "WRKJOB")
        terminal.aid(F3, with_data=False)
        self.assertTrue(terminal.wait_screen())
        terminal.type(19, 8, "2")
        terminal.aid(ENTER)
        self.assertTrue(terminal.wait_screen())
        # Each display attribute stands before its name; a line drawn with Repeat To Address,
        # text erased with Erase To Address, and an output-only field that is not displayed.
        self.assertEqual(terminal.cells[terminal.address(3, 2)], 0x20)
        self.assertEqual(terminal.text(3, 3, 8), "20 green")
        self.assertIn(0x30, terminal.cells)
        self.assertEqual(terminal.text(18, 2, 78), "-" * 78)
        self.assertEqual(terminal.cells[terminal.address(19, 23)], 0x27)
        self.assertEqual(terminal.text(19, 24, 6), "SECRET")
        self.assertEqual(bytes(terminal.cells[terminal.address(19, 40):terminal.address(19, 48)]), bytes(8))
        terminal.aid(F12, with_data=False)
        self.assertTrue(terminal.wait_screen())
        terminal.aid(F3, with_data=False)  # sign off
        self.assertTrue(terminal.wait_screen())
        self.assertIn("Signed off.", terminal.screen_text())
        terminal.aid(F3, with_data=False)  # end the session
        self.assertEqual(terminal.next_event(), ("closed",))
        self.wait_log("session-end")


if __name__ == "__main__":
    unittest.main()
