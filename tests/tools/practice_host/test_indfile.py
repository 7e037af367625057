"""IND$FILE on the practice host, seen from a terminal: the test plays the PC's side of DFT
(structured fields) and CUT (frames on the screen) and checks what the host stores, sends back
and logs, and its faults on demand.
"""

import os
import socket
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "tools", "practice-host"))

import cut_code  # noqa: E402  (the host's tables, pinned below by fixed examples)
import test_practice_host as base  # noqa: E402
from test_practice_host import ENTER, address_bytes  # noqa: E402

QUERY_DDM = bytes.fromhex("88" "000C 8195 0000 0800 0800 01 00" "0004 81FF")
QUERY_NO_DDM = bytes.fromhex("88 0004 81FF")
CANCEL = 0xF2
ALPHABET = "abcdefghijklmnopqrstuvwxyz&-.,:+ABCDEFGHIJKLMNOPQRSTUVWXYZ012345".encode("cp037")


def cut_number(value, characters):
    if characters == 1:
        return bytes([ALPHABET[value % 64]])
    return bytes([ALPHABET[value // 64 % 64], ALPHABET[value % 64]])


def cut_value(cells):
    value = 0
    for c in cells:
        value = value * 64 + ALPHABET.index(c)
    return value


class Outcome:
    def __init__(self):
        self.data = bytearray()  # what the host sent
        self.messages = []  # host messages (DFT message transfers, CUT completion frames)
        self.blocks = 0
        self.menu = None  # the screen after the transfer
        self.closed = False
        self.silent = False


class TerminalSide:
    """The PC's side of IND$FILE over a Terminal of the other test file."""

    def __init__(self, terminal, dft):
        self.t = terminal
        self.dft = dft

    def command(self, text):
        self.t.send_record(bytes([ENTER]) + address_bytes(100 + len(text)) + b"\x11" + address_bytes(100)
                           + text.encode("cp037"))

    def run(self, upload=b"", text=False, cancel_after=None, wait=10.0):
        out = Outcome()
        self.t.sock.settimeout(wait)
        source = upload
        next_block = 1
        pending_escape = None
        try:
            while True:
                _, data = self.t.record()
                if data[0] == 0xF3 and self.dft:
                    field = data[4:]
                    self._dft(field, out, source, text)
                    source = self._left
                    continue
                self.t.apply(data)
                cells = bytes(self.t.cells)
                kind = cells[0]
                if self.dft or kind not in (0xC1, 0xC2, 0xC3):
                    out.menu = self.t.text()
                    return out
                if kind == 0xC3:
                    status = cut_value(cells[2:4])
                    if status == 8:
                        end = cells.index(0x5B, 4)
                        out.messages.append(cells[4:end].decode("cp037"))
                    self._aid(ENTER)
                elif kind == 0xC1:
                    n = cut_value(cells[3:5])
                    chars = cells[5:5 + n]
                    if chars != cut_code.END_OF_FILE:
                        decoder = cut_code.Decoder(text)
                        decoder.escape = pending_escape
                        out.data += decoder.decode(chars)
                        pending_escape = decoder.escape
                        out.blocks += 1
                    self._aid(CANCEL if cancel_after is not None and out.blocks > cancel_after else ENTER)
                else:
                    asked = cut_value(cells[3:4])
                    if asked != next_block % 64:
                        self._send_block(asked, self._last_chars)  # asked again
                        continue
                    next_block += 1
                    block, source = source[:900], source[900:]
                    chars = cut_code.encode(block, text) if block else cut_code.END_OF_FILE
                    self._last_chars = chars
                    if block:
                        out.blocks += 1
                    self._send_block(asked, chars)
        except (EOFError, ConnectionError):
            out.closed = True
        except socket.timeout:
            out.silent = True
        return out

    def _aid(self, aid):
        self.t.send_record(bytes([aid]) + address_bytes(0))

    def _send_block(self, sequence, chars):
        frame = bytes([0xC1]) + cut_number(sequence, 1) + cut_number(cut_code.checksum(chars), 1) \
            + cut_number(len(chars), 2) + chars
        self.t.send_record(bytes([ENTER]) + address_bytes(7 + len(chars)) + b"\x11" + address_bytes(2) + frame)

    def _dft(self, field, out, source, text):
        self._left = source
        p0, p1 = field[0], field[1]
        if (p0, p1) == (0x00, 0x12):
            self._message = b"FT:MSG " in field
            self._sequence = 0
            self.t.send_record(bytes.fromhex("88 0005 D000 09"))
        elif (p0, p1) == (0x41, 0x12):
            self.t.send_record(bytes.fromhex("88 0005 D041 09"))
        elif (p0, p1) == (0x46, 0x11):
            block, self._left = source[:1500], source[1500:]
            if not block:
                self.t.send_record(bytes.fromhex("88 0009 D046 08 6904 2200"))
                return
            if text:
                block = bytes(cut_code.EBCDIC_TO_ASCII[b] for b in block)
            self._sequence += 1
            out.blocks += 1
            n = len(block)
            self.t.send_record(bytes([0x88, (n + 16) >> 8, (n + 16) & 0xFF, 0xD0, 0x46, 0x05, 0x63, 0x06])
                               + self._sequence.to_bytes(4, "big") + bytes([0xC0, 0x80, 0x61, (n + 5) >> 8,
                                                                            (n + 5) & 0xFF]) + block)
        elif (p0, p1) == (0x47, 0x04):
            data = field[7:]
            if self._message:
                out.messages.append(data.decode("ascii").rstrip("$"))
            else:
                out.data += bytes(cut_code.ASCII_TO_EBCDIC[b] for b in data) if text else data
                out.blocks += 1
            self._sequence += 1
            self.t.send_record(bytes([0x88, 0x00, 0x0B, 0xD0, 0x47, 0x05, 0x63, 0x06])
                               + self._sequence.to_bytes(4, "big"))


class IndFileTest(unittest.TestCase):
    start = base.PracticeHostTest.start
    connect = base.PracticeHostTest.connect
    answer_query = base.PracticeHostTest.answer_query
    log_on = base.PracticeHostTest.log_on

    def folder(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        return folder.name

    def session(self, folder, dft, *options):
        host = self.start("--no-tn3270e", "--transfer-dir", folder, *options)
        terminal = self.connect(host)
        terminal.plain_negotiation("IBM-3278-2-E" if dft else "IBM-3278-2")
        self.answer_query(terminal, QUERY_DDM if dft else QUERY_NO_DDM)
        terminal.screen(0xF5)
        self.log_on(terminal)
        return host, TerminalSide(terminal, dft)

    def transfer_events(self, host, name):
        return [e for e in host.log()[1] if e["event"] == name]

    def test_cut_code_examples(self):
        self.assertEqual(cut_code.encode(bytes([0x41, 0x42, 0x0A]), False), bytes.fromhex("7E C1 C2 5C D2"))
        self.assertEqual(cut_code.number(100, 2), bytes([0x82, 0xC5]))
        self.assertEqual(cut_code.checksum(bytes.fromhex("7E C1 C2 5C D2")), 51)
        for text in (False, True):
            every = bytes(range(256))
            self.assertEqual(cut_code.Decoder(text).decode(cut_code.encode(every, text)), every)

    def test_dft_binary_and_text_up_and_back(self):
        folder = self.folder()
        host, pc = self.session(folder, True)
        every = bytes(range(256)) * 20
        pc.command("IND$FILE PUT BIN.DATA\\SECRET")
        out = pc.run(upload=every)
        self.assertEqual(out.messages, ["TRANS03 File transfer complete"])
        self.assertIn("TRANS03 File transfer complete", out.menu)
        with open(os.path.join(folder, "BIN.DATA"), "rb") as f:
            self.assertEqual(f.read(), every)
        pc.command("IND$FILE GET BIN.DATA")
        out = pc.run()
        self.assertEqual(bytes(out.data), every)
        self.assertGreater(out.blocks, 1)

        accents = "Grüße, café {x}\r\n".encode("cp037")
        pc.command("IND$FILE PUT TEXT.DATA ASCII CRLF")
        pc.run(upload=accents, text=True)
        with open(os.path.join(folder, "TEXT.DATA"), "rb") as f:
            self.assertEqual(f.read(), accents, "text is stored in EBCDIC")
        pc.command("IND$FILE GET TEXT.DATA ASCII CRLF")
        self.assertEqual(bytes(pc.run(text=True).data), accents)

        pc.command("IND$FILE PUT EMPTY")
        self.assertEqual(pc.run().messages, ["TRANS03 File transfer complete"])
        self.assertEqual(os.path.getsize(os.path.join(folder, "EMPTY")), 0)

        text, events = host.log()
        self.assertNotIn("SECRET", text)
        commands = [e for e in events if e["event"] == "transfer-command"]
        self.assertEqual(commands[0]["password"], "********")
        self.assertEqual({c["mode"] for c in commands}, {"DFT"})

    def test_cut_many_frames_one_repeated_and_empty(self):
        folder = self.folder()
        host, pc = self.session(folder, False, "--cut-repeat", "3")
        big = bytes(range(256)) * 260  # more than 64 frames either way
        pc.command("IND$FILE PUT BIG.DATA")
        out = pc.run(upload=big)
        self.assertGreater(out.blocks, 64)
        self.assertEqual(out.messages, ["TRANS03 File transfer complete"])
        with open(os.path.join(folder, "BIG.DATA"), "rb") as f:
            self.assertEqual(f.read(), big)
        self.assertEqual([e["same"] for e in self.transfer_events(host, "transfer-repeat")], [True])
        pc.command("IND$FILE GET BIG.DATA")
        out = pc.run()
        self.assertEqual(bytes(out.data), big)
        self.assertGreater(out.blocks, 64)

        accents = "Grüße, café\n".encode("cp037")
        pc.command("IND$FILE PUT T.TXT ASCII")
        pc.run(upload=accents, text=True)
        pc.command("IND$FILE GET T.TXT ASCII")
        self.assertEqual(bytes(pc.run(text=True).data), accents)

        pc.command("IND$FILE PUT NOTHING")
        pc.run()
        pc.command("IND$FILE GET NOTHING")
        out = pc.run()
        self.assertEqual((bytes(out.data), out.messages), (b"", ["TRANS03 File transfer complete"]))

    def test_commands_of_tso_cms_and_cics(self):
        folder = self.folder()
        host, pc = self.session(folder, True)
        cases = [
            ("IND$FILE PUT USER.DATA(MEMBER1) ASCII CRLF RECFM(V) LRECL(255)", "TSO", "USER.DATA(MEMBER1)"),
            ("IND$FILE PUT PROFILE EXEC A ( ASCII CRLF", "CMS", "PROFILE.EXEC.A"),
            ("IND$FILE PUT NAME ( BINARY NOCRLF", "CICS", "NAME"),
        ]
        for command, system, name in cases:
            pc.command(command)
            pc.run(upload=b"abc")
            self.assertTrue(os.path.exists(os.path.join(folder, name)), command)
        logged = self.transfer_events(host, "transfer-command")
        self.assertEqual([(e["system"], e["file"]) for e in logged], [(s, n) for _, s, n in cases])

        for bad, why in [("IND$FILE PUT ../../ETC", "INVALID DATA SET NAME"),
                         ("IND$FILE PUT NAME BOGUS", "INVALID OPTION BOGUS"),
                         ("IND$FILE SEND X", "IND$FILE KNOWS PUT AND GET")]:
            pc.command(bad)
            _, data = pc.t.record()
            pc.t.apply(data)
            self.assertIn(why, pc.t.row(0))
            self.assertEqual(pc.t.row(1)[:4], " ***")
            pc.t.send_record(bytes([ENTER]) + address_bytes(81))
            pc.t.screen(0xF5)
            self.assertIn(why, pc.t.text())
        self.assertEqual(sorted(os.listdir(folder)), ["NAME", "PROFILE.EXEC.A", "USER.DATA(MEMBER1)"])

        pc.command("IND$FILE GET MISSING")
        self.assertEqual(pc.run().messages, ["TRANS14 Host file MISSING not found"])

    def test_faults_on_demand(self):
        payload = bytes(range(256)) * 30
        for fault, dft, check in [
            ("host-error", True, lambda out: self.assertIn("TRANS99", out.messages[0])),
            ("host-error", False, lambda out: self.assertIn("TRANS99", out.messages[0])),
            ("disk-full", True, lambda out: self.assertIn("TRANS28 Host disk full", out.messages[0])),
            ("disk-full", False, lambda out: self.assertIn("TRANS28 Host disk full", out.messages[0])),
            ("silent", True, lambda out: self.assertTrue(out.silent)),
            ("silent", False, lambda out: self.assertTrue(out.silent)),
            ("drop", True, lambda out: self.assertTrue(out.closed)),
            ("drop", False, lambda out: self.assertTrue(out.closed)),
        ]:
            with self.subTest(fault=fault, dft=dft):
                folder = self.folder()
                host, pc = self.session(folder, dft, "--transfer-fault", fault, "--fault-after", "2")
                pc.command("IND$FILE PUT F")
                out = pc.run(upload=payload, wait=2.0)
                check(out)
                self.assertEqual(out.blocks, 2)
                self.assertEqual(os.listdir(folder), [], "a failed upload leaves no file")
                self.assertEqual([e["fault"] for e in self.transfer_events(host, "transfer-fault")], [fault])


if __name__ == "__main__":
    unittest.main()
