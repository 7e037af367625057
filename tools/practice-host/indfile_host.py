"""The host's side of IND$FILE in the practice host's 3270 application.

The terminal types "IND$FILE PUT ..." or "IND$FILE GET ..." on the host's command line, in the
form of TSO, CMS or CICS. The host then moves the file: in DFT mode (terminals whose query reply
has DDM, model 29 style) through Write Structured Field 0xD0 requests that the terminal answers
with structured fields; in CUT mode (every other terminal, model 21 style) through frames
written on the screen that the terminal answers with an AID and, when it sends, a frame of its
own. Uploaded files are stored in the transfer folder and downloads are read from it. Text
files are kept there in EBCDIC (code page 37), binary files as they are.

Faults on demand: a host error message, a host that stops answering, a full host disk and a
dropped connection, each after a number of blocks.
"""

import os
import re
import tempfile

import cut_code
import ds3270
from telnet import ConnectionClosed

REPLY_SECONDS = 30.0
FAULTS = ("host-error", "silent", "disk-full", "drop")

# DFT requests (the bytes after the identifier 0xD0) and the terminal's answers.
DFT_OPEN_HEAD = bytes([0x00, 0x12, 0x01, 0x06, 0x01, 0x01, 0x03, 0x0A, 0x0A, 0x00, 0x00])
DFT_OPEN_TAIL = bytes([0x00, 0x00, 0x11, 0x01, 0x01])
DFT_HOST_READS = 0x01
DFT_HOST_WRITES = 0x00
DFT_GET = bytes([0x46, 0x11, 0x01, 0x04, 0x00, 0x80])
DFT_CLOSE = bytes([0x41, 0x12])
DFT_INSERT_HEAD = bytes([0x47, 0x04, 0xC0, 0x80, 0x61])
DFT_OPEN_OK = bytes([0x88, 0x00, 0x05, 0xD0, 0x00, 0x09])
DFT_CLOSE_OK = bytes([0x88, 0x00, 0x05, 0xD0, 0x41, 0x09])
DFT_GET_DATA = bytes([0xD0, 0x46, 0x05, 0x63, 0x06])
DFT_GET_END = bytes([0xD0, 0x46, 0x08, 0x69, 0x04, 0x22, 0x00])
DFT_GET_FAILED = bytes([0xD0, 0x46, 0x08, 0x69, 0x04, 0x01, 0x00])
DFT_INSERT_OK = bytes([0xD0, 0x47, 0x05, 0x63, 0x06])
DFT_INSERT_CANCEL = bytes([0xD0, 0x47, 0x08, 0x69, 0x04, 0x00, 0x00])
SF_AID = 0x88

# CUT frames.
CUT_DATA = 0xC1
CUT_REQUEST = 0xC2
CUT_STATUS = 0xC3
CUT_FILLER = 0x81
CUT_START = 0
CUT_COMPLETION = 8
CUT_PROTOCOL = 16
PC_FRAME_ADDRESS = 2
ENTER = 0x7D
CANCEL = 0xF2
CUT_TRIES = 3

# The host's messages.
COMPLETE = "TRANS03 File transfer complete"
CANCELED = "TRANS15 File transfer canceled by the terminal"
NOT_FOUND = "TRANS14 Host file %s not found"
HOST_ERROR = "TRANS99 Host error on demand; transfer stopped"
DISK_FULL = "TRANS28 Host disk full; transfer stopped"
PROTOCOL = "TRANS16 Frames out of order; transfer stopped"

NAME_PART = re.compile(r"^[A-Z0-9$#@-]{1,8}$")
TSO_NAME = re.compile(r"^'?([A-Z0-9$#@.-]+)(?:\(([A-Z0-9$#@-]{1,8})\))?'?$")
TSO_OPTION = re.compile(r"^(ASCII|CRLF|BINARY|APPEND|CYLINDERS|TRACKS|RECFM\([FVU]\)|LRECL\(\d+\)|"
                        r"BLKSIZE\(\d+\)|SPACE\(\d+(,\d+)?\)|AVBLOCK\(\d+\)|UNIT\([A-Z0-9]+\))$")
CMS_OPTIONS = {"ASCII", "CRLF", "APPEND", "RECFM", "LRECL", "F", "V"}
CICS_OPTIONS = {"ASCII", "BINARY", "CRLF", "NOCRLF"}


class TransferSettings:
    def __init__(self, folder=None, fault=None, fault_after=1, cut_repeat=None, dft_block=2000):
        self.folder = folder  # None: the host has no IND$FILE
        self.fault = fault
        self.fault_after = fault_after
        self.cut_repeat = cut_repeat  # CUT upload: the block that the host asks for twice
        self.dft_block = dft_block


class CommandError(ValueError):
    pass


class Command:
    """An IND$FILE command as the host understood it."""

    def __init__(self, verb, system, host_file, options, password):
        self.verb = verb  # "PUT" (terminal to host) or "GET"
        self.system = system  # "TSO", "CMS" or "CICS"
        self.host_file = host_file
        self.options = options
        self.password = password
        self.text = "ASCII" in options

    @property
    def file_name(self):
        """The file in the transfer folder: the host name, which holds no path characters."""
        return self.host_file

    def logged(self):
        return {"verb": self.verb, "system": self.system, "file": self.host_file, "options": self.options,
                "password": "********" if self.password else ""}


def find_command(inbound):
    """The text of an IND$FILE command in an inbound record, or None."""
    for _, data in inbound.fields:
        text = data.replace(b"\x00", b"").decode(ds3270.CODEC, "replace").strip()
        if text.upper().startswith("IND$FILE"):
            return text
    return None


def parse_command(text):
    words = text.upper().split()
    if not words or words[0] != "IND$FILE":
        raise CommandError("not an IND$FILE command")
    if len(words) < 3:
        raise CommandError("IND$FILE needs PUT or GET and a file name")
    verb = words[1]
    if verb not in ("PUT", "GET"):
        raise CommandError("IND$FILE knows PUT and GET, not %s" % verb)
    rest = words[2:]
    if "(" in rest:
        at = rest.index("(")
        names, options = rest[:at], rest[at + 1:]
        if len(names) == 1:
            system = "CICS"
            if not NAME_PART.match(names[0]):
                raise CommandError("invalid file name %s" % names[0])
            unknown = [o for o in options if o not in CICS_OPTIONS]
            host_file = names[0]
        elif len(names) in (2, 3):
            system = "CMS"
            if len(names) == 2:
                names.append("A")
            if not all(NAME_PART.match(n) for n in names) or len(names[2]) > 2:
                raise CommandError("invalid file id %s" % " ".join(names))
            unknown = [o for o in options if o not in CMS_OPTIONS and not o.isdigit()]
            host_file = ".".join(names)
        else:
            raise CommandError("a CMS file id has a name, a type and a mode")
        password = ""
    else:
        system = "TSO"
        dsname, options = rest[0], rest[1:]
        dsname, _, password = dsname.partition("\\")
        match = TSO_NAME.match(dsname)
        if not match or not all(NAME_PART.match(q) for q in match.group(1).split(".")):
            raise CommandError("invalid data set name %s" % dsname)
        host_file = match.group(1) + ("(%s)" % match.group(2) if match.group(2) else "")
        unknown = [o for o in options if not TSO_OPTION.match(o)]
    if unknown:
        raise CommandError("invalid option %s" % unknown[0])
    return Command(verb, system, host_file, options, password)


class Transfer:
    """One file moved for one command; `run` answers the message for the screen afterwards, or
    None when the host stays silent."""

    def __init__(self, app, command, settings, dft):
        self.app = app
        self.link = app.link
        self.command = command
        self.settings = settings
        self.dft = dft
        self.log = app.transcript
        self.blocks = 0
        self.bytes = 0
        self.path = os.path.join(settings.folder, command.file_name)

    # Common parts.

    def _fault_now(self):
        """The fault asked for, when its block has come."""
        fault = self.settings.fault
        if fault and self.blocks >= self.settings.fault_after:
            if fault == "disk-full" and self.command.verb != "PUT":
                fault = "host-error"
            self.log.event("transfer-fault", fault=fault, blocks=self.blocks)
            if fault == "drop":
                raise ConnectionClosed("connection dropped on demand")
            return fault
        return None

    def _wait(self, structured):
        """The terminal's next record: a structured-field reply, or an AID record."""
        def wanted(event):
            return event[0] == "data" and (event[1][:1] == bytes([SF_AID])) == structured
        event = self.app._wait_for(wanted, REPLY_SECONDS)
        if event is None:
            self.log.event("transfer-timeout", file=self.command.host_file, blocks=self.blocks)
        return None if event is None else event[1]

    def _end(self, result, message):
        self.log.event("transfer-end", file=self.command.host_file, verb=self.command.verb,
                       mode="DFT" if self.dft else "CUT", result=result, blocks=self.blocks,
                       bytes=self.bytes, message=message)
        return message

    def run(self):
        if self.command.verb == "GET" and not os.path.isfile(self.path):
            message = NOT_FOUND % self.command.host_file
            if self.dft:
                self._dft_message(message)
            else:
                self._cut_completion(message)
            return self._end("error", message)
        if self.dft:
            return self._dft_put() if self.command.verb == "PUT" else self._dft_get()
        return self._cut_put() if self.command.verb == "PUT" else self._cut_get()

    def _store(self):
        """A temporary file in the folder that becomes the host file when the transfer is good."""
        handle, temporary = tempfile.mkstemp(dir=self.settings.folder, prefix=".incoming-")
        return os.fdopen(handle, "wb"), temporary

    # DFT.

    def _send_field(self, body):
        length = len(body) + 3
        self.link.send(bytes([ds3270.WRITE_STRUCTURED_FIELD, length >> 8, length & 0xFF, 0xD0]) + body)

    def _dft_open(self, host_reads, name):
        self._send_field(DFT_OPEN_HEAD + bytes([DFT_HOST_READS if host_reads else DFT_HOST_WRITES])
                         + DFT_OPEN_TAIL + name)
        return self._wait(True) == DFT_OPEN_OK

    def _dft_close(self):
        self._send_field(DFT_CLOSE)
        return self._wait(True) == DFT_CLOSE_OK

    def _dft_insert(self, data):
        """Sends one block; answers True when the terminal took it, False on cancel or silence."""
        length = len(data) + 5
        self._send_field(DFT_INSERT_HEAD + bytes([length >> 8, length & 0xFF]) + data)
        reply = self._wait(True)
        return reply is not None and reply[3:8] == DFT_INSERT_OK

    def _dft_message(self, text):
        if self._dft_open(False, b"FT:MSG "):
            self._dft_insert((text + "$").encode("ascii"))
            self._dft_close()

    def _dft_put(self):
        if not self._dft_open(True, b"FT:DATA"):
            return self._end("timeout", None)
        out, temporary = self._store()
        result = "canceled"
        message = CANCELED
        try:
            while True:
                fault = self._fault_now()
                if fault == "silent":
                    return self._end("silent", None)
                if fault:
                    result, message = "error", DISK_FULL if fault == "disk-full" else HOST_ERROR
                    break
                self._send_field(DFT_GET)
                reply = self._wait(True)
                if reply is None:
                    return self._end("timeout", None)
                body = reply[3:]
                if body.startswith(DFT_GET_DATA) and len(reply) >= 17:
                    data = reply[17:]
                    if self.command.text:
                        data = bytes(cut_code.ASCII_TO_EBCDIC[b] for b in data)
                    out.write(data)
                    self.blocks += 1
                    self.bytes += len(data)
                    continue
                if body == DFT_GET_END:
                    result, message = "complete", COMPLETE
                break  # the terminal failed or canceled
        finally:
            out.close()
            if result == "complete":
                os.replace(temporary, self.path)
            else:
                os.unlink(temporary)
        self._dft_close()
        self._dft_message(message)
        return self._end(result, message)

    def _dft_get(self):
        if not self._dft_open(False, b"FT:DATA"):
            return self._end("timeout", None)
        result, message = "complete", COMPLETE
        with open(self.path, "rb") as source:
            while True:
                data = source.read(self.settings.dft_block)
                if not data:
                    break
                fault = self._fault_now()
                if fault == "silent":
                    return self._end("silent", None)
                if fault:
                    result, message = "error", HOST_ERROR
                    break
                if self.command.text:
                    data = bytes(cut_code.EBCDIC_TO_ASCII[b] for b in data)
                if not self._dft_insert(data):
                    result, message = "canceled", CANCELED
                    break
                self.blocks += 1
                self.bytes += len(data)
        self._dft_close()
        self._dft_message(message)
        return self._end(result, message)

    # CUT.

    def _frame(self, cells):
        """Writes a frame from buffer address 0."""
        display = self.app.display
        record = bytes([display.command, ds3270.WCC_KEYBOARD_RESTORE | ds3270.WCC_RESET_MDT, ds3270.SBA])
        record += ds3270.encode_address(0, display.fourteen_bit) + bytes(cells)
        self.link.send(record)

    def _cut_status(self, status):
        self._frame(bytes([CUT_STATUS, CUT_FILLER]) + cut_code.number(status, 2) + bytes([CUT_FILLER] * 4))

    def _cut_completion(self, message):
        """The completion frame: status 8, then the message, which begins with its TRANSnn name."""
        self._frame(bytes([CUT_STATUS, CUT_FILLER]) + cut_code.number(CUT_COMPLETION, 2)
                    + ds3270.ebcdic(message + "$"))
        self._wait(False)

    def _cut_start(self):
        self._cut_status(CUT_START)
        reply = self._wait(False)
        return reply is not None and reply[:1] == bytes([ENTER])

    def _frame_room(self):
        display = self.app.display
        return display.rows * display.columns - 25

    def _cut_put(self):
        if not self._cut_start():
            return self._end("canceled", None)
        decoder = cut_code.Decoder(self.command.text)
        out, temporary = self._store()
        result, message = "canceled", CANCELED
        sequence = 1
        tries = 0
        first_copy = None  # the characters of the block asked for twice
        try:
            while True:
                fault = self._fault_now()
                if fault == "silent":
                    return self._end("silent", None)
                if fault:
                    result, message = "error", DISK_FULL if fault == "disk-full" else HOST_ERROR
                    break
                self._frame(bytes([CUT_REQUEST, CUT_FILLER, CUT_DATA]) + cut_code.number(sequence, 1)
                            + bytes([CUT_FILLER] * 3))
                reply = self._wait(False)
                if reply is None:
                    return self._end("timeout", None)
                if reply[:1] == bytes([CANCEL]):
                    break
                characters = self._pc_frame(reply, sequence)
                if characters is None:
                    tries += 1
                    if tries < CUT_TRIES:
                        continue
                    result, message = "error", PROTOCOL
                    break
                tries = 0
                if self.settings.cut_repeat == self.blocks + 1 and first_copy is None:
                    # Ask for the same block again, as after a bad checksum.
                    first_copy = characters
                    continue
                if first_copy is not None and self.settings.cut_repeat == self.blocks + 1:
                    self.log.event("transfer-repeat", block=self.blocks + 1, same=characters == first_copy)
                if characters == cut_code.END_OF_FILE:
                    result, message = "complete", COMPLETE
                    break
                try:
                    data = decoder.decode(characters)
                except ValueError as error:
                    self.log.event("transfer-bad-data", reason=str(error))
                    result, message = "error", PROTOCOL
                    break
                out.write(data)
                self.blocks += 1
                self.bytes += len(data)
                sequence = (sequence + 1) % 64
        finally:
            out.close()
            if result == "complete":
                os.replace(temporary, self.path)
            else:
                os.unlink(temporary)
        self._cut_completion(message)
        return self._end(result, message)

    def _pc_frame(self, reply, sequence):
        """The data characters of the terminal's frame, or None when the frame is wrong."""
        if len(reply) < 11 or reply[3] != ds3270.SBA:
            return None
        if ds3270.decode_address(reply[4], reply[5]) != PC_FRAME_ADDRESS or reply[6] != CUT_DATA:
            return None
        frame = reply[6:]
        length = cut_code.read_number(frame[3:5])
        characters = frame[5:]
        if cut_code.read_number(frame[1:2]) != sequence or length != len(characters):
            return None
        if cut_code.read_number(frame[2:3]) != cut_code.checksum(characters):
            return None
        return bytes(characters)

    def _cut_get(self):
        if not self._cut_start():
            return self._end("canceled", None)
        result, message = "complete", COMPLETE
        room = self._frame_room()
        sequence = 1
        with open(self.path, "rb") as source:
            pending = b""
            while True:
                if len(pending) < room:
                    pending += source.read(room)
                if not pending:
                    break
                fault = self._fault_now()
                if fault == "silent":
                    return self._end("silent", None)
                if fault:
                    result, message = "error", HOST_ERROR
                    break
                # As many bytes as fit: each byte takes at most two characters.
                take = min(len(pending), room // 2)
                characters = cut_code.encode(pending[:take], self.command.text)
                pending = pending[take:]
                self._frame(bytes([CUT_DATA]) + cut_code.number(sequence, 1) + bytes([CUT_FILLER])
                            + cut_code.number(len(characters), 2) + characters)
                reply = self._wait(False)
                if reply is None:
                    return self._end("timeout", None)
                if reply[:1] != bytes([ENTER]):
                    result, message = "canceled", CANCELED
                    break
                self.blocks += 1
                self.bytes += take
                sequence = (sequence + 1) % 64
        if result == "complete":
            self._frame(bytes([CUT_DATA]) + cut_code.number(sequence, 1) + bytes([CUT_FILLER])
                        + cut_code.number(2, 2) + cut_code.END_OF_FILE)
            if self._wait(False) is None:
                return self._end("timeout", None)
        self._cut_completion(message)
        return self._end(result, message)
