"""The TN3270 and TN3270E link of one connection, the server's side (RFC 1576, 1646, 2355).

negotiate() brings a fresh Telnet channel to 3270 mode: TN3270E when the client agrees to it
(device type, LU name, functions), plain TN3270 otherwise (terminal type, END-OF-RECORD and
BINARY both ways). The Link it returns frames records for the mode agreed, keeps the TN3270E
sequence numbers, requests responses and records the client's answers.
"""

import re
import threading
import time

import telnet
from telnet import (DO, DONT, WILL, WONT, BINARY, END_OF_RECORD, TERMINAL_TYPE, TN3270E,
                    TT_IS, TT_SEND, Command, Option, Record, Subnegotiation, Timeout)

# TN3270E subnegotiation codes.
ASSOCIATE = 0
CONNECT = 1
DEVICE_TYPE = 2
FUNCTIONS = 3
IS = 4
REASON = 5
REJECT = 6
REQUEST = 7
SEND = 8

REJECT_REASONS = {
    "conn-partner": 0, "device-in-use": 1, "inv-associate": 2, "inv-name": 3,
    "inv-device-type": 4, "type-name-error": 5, "unknown-error": 6, "unsupported-req": 7,
}
REASON_NAMES = {code: name for name, code in REJECT_REASONS.items()}

FUNCTION_CODES = {
    "bind-image": 0, "data-stream-ctl": 1, "responses": 2, "scs-ctl-codes": 3, "sysreq": 4,
}
FUNCTION_NAMES = {code: name for name, code in FUNCTION_CODES.items()}
# The functions that this host can carry out; the others it declines.
SUPPORTED_FUNCTIONS = {"bind-image", "responses"}

# TN3270E data types and response flags.
DT_3270_DATA = 0
DT_SCS_DATA = 1
DT_RESPONSE = 2
DT_BIND_IMAGE = 3
DT_UNBIND = 4
DT_NVT_DATA = 5
DT_REQUEST = 6
DT_SSCP_LU_DATA = 7
DT_PRINT_EOJ = 8

NO_RESPONSE = 0
ERROR_RESPONSE = 1
ALWAYS_RESPONSE = 2
POSITIVE_RESPONSE = 0
NEGATIVE_RESPONSE = 1

RESPONSE_REASONS = {0: "COMMAND-REJECT", 1: "INTERVENTION-REQUIRED", 2: "OPERATION-CHECK",
                    3: "COMPONENT-DISCONNECTED"}

# Screen sizes (rows, columns) of the 3278 and 3279 models: default, alternate.
MODEL_SIZES = {
    "2": ((24, 80), (24, 80)),
    "3": ((24, 80), (32, 80)),
    "4": ((24, 80), (43, 80)),
    "5": ((24, 80), (27, 132)),
}
TERMINAL_PATTERN = re.compile(r"^IBM-327[89]-([2-5])(-E)?$")
DYNAMIC = "IBM-DYNAMIC"

NEGOTIATION_SECONDS = 15.0


class NotA3270(Exception):
    """The client did not reach 3270 mode; the message says why, for the client and the log."""


def terminal_sizes(name):
    """(default, alternate) sizes of a 3270 display type, or None for a type this host does not serve."""
    if name == DYNAMIC:
        return MODEL_SIZES["2"]
    match = TERMINAL_PATTERN.match(name)
    if not match:
        return None
    return MODEL_SIZES[match.group(1)]


class LuPool:
    """The LU (device) names of the host, shared by all connections.

    With a list of names, a client may CONNECT to one of them only, and a client that names none
    gets the first free one; without a list, any name is accepted and others are made up.
    """

    def __init__(self, names):
        self._names = [name.upper() for name in names]
        self._in_use = set()
        self._lock = threading.Lock()
        self._counter = 0

    def claim(self, wanted):
        """Claims a name; returns (name, None) or (None, reason name)."""
        with self._lock:
            if wanted:
                wanted = wanted.upper()
                if self._names and wanted not in self._names:
                    return None, "inv-name"
                if wanted in self._in_use:
                    return None, "device-in-use"
                self._in_use.add(wanted)
                return wanted, None
            for name in self._names:
                if name not in self._in_use:
                    self._in_use.add(name)
                    return name, None
            if self._names:
                return None, "device-in-use"
            while True:
                self._counter += 1
                name = "KESLU%03d" % self._counter
                if name not in self._in_use:
                    self._in_use.add(name)
                    return name, None

    def release(self, name):
        with self._lock:
            self._in_use.discard(name)


class LinkSettings:
    """The command-line choices that shape negotiation."""

    def __init__(self, tn3270e=True, reject_reason=None, functions=SUPPORTED_FUNCTIONS, lu_pool=None):
        self.tn3270e = tn3270e
        self.reject_reason = reject_reason  # a key of REJECT_REASONS, or None
        self.functions = set(functions)
        self.lu_pool = lu_pool or LuPool([])


class Link:
    """A negotiated 3270 link: sends and receives 3270 records in TN3270 or TN3270E framing."""

    def __init__(self, channel, mode, terminal_type, device_name, functions, transcript):
        self.channel = channel
        self.mode = mode  # "tn3270" or "tn3270e"
        self.terminal_type = terminal_type
        self.device_name = device_name
        self.functions = functions  # names agreed, TN3270E only
        self.transcript = transcript
        self._sequence = 0
        self.requested = {}  # sequence number -> what the record was, while its response is awaited

    @property
    def tn3270e(self):
        return self.mode == "tn3270e"

    @property
    def responses(self):
        return self.tn3270e and "responses" in self.functions

    def send(self, data, response=NO_RESPONSE, note=None, data_type=DT_3270_DATA):
        """Sends one record; returns its TN3270E sequence number (None on plain TN3270).

        A response is requested only when the RESPONSES function was agreed.
        """
        if not self.tn3270e:
            self.channel.send_record(data)
            return None
        if not self.responses:
            response = NO_RESPONSE
        sequence = self._sequence
        self._sequence = (self._sequence + 1) & 0x7FFF
        header = bytes([data_type, 0, response, sequence >> 8, sequence & 0xFF])
        if response != NO_RESPONSE:
            self.requested[sequence] = note or "record"
        self.channel.send_record(header + bytes(data))
        return sequence

    def send_bind_image(self, default_size, alternate_size):
        """A BIND image for an LU type 2 session, sent before the first 3270 data."""
        (rows, columns), (alt_rows, alt_columns) = default_size, alternate_size
        if alternate_size == default_size:
            alt_rows = alt_columns = 0
            screen_size = 0x7E  # default size only
        else:
            screen_size = 0x7F  # default and alternate sizes given
        plu = "KESWIN".encode("cp037")
        image = bytes([
            0x31, 0x01, 0x03, 0x03, 0xB1, 0x90, 0x30, 0x80,  # BIND, FM and TS profiles 3, protocols
            0x00, 0x00, 0x87, 0xF8, 0x00, 0x00,  # pacing, RU sizes 1024 and 3840
            0x02, 0x80, 0x00, 0x00, 0x00, 0x00,  # PS profile: LU type 2, query supported
            rows, columns, alt_rows, alt_columns, screen_size, 0x00,
            0x00, len(plu)]) + plu + bytes([0x00])
        return self.send(image, data_type=DT_BIND_IMAGE)

    def receive(self, deadline=None):
        """The next event for the application: ("data", record), ("response", sequence,
        positive, reason, note), ("command", name) for ATTN and SYSREQ, ("other", text)."""
        while True:
            event = self.channel.next_event(deadline)
            if isinstance(event, Record):
                result = self._on_record(event.data)
                if result:
                    return result
            elif isinstance(event, Command):
                names = {telnet.IP: "ATTN", telnet.AO: "SYSREQ", telnet.BRK: "BREAK", telnet.AYT: "AYT"}
                return ("command", names.get(event.code, event.name))
            elif isinstance(event, Option) and event.option in (BINARY, END_OF_RECORD, TN3270E) \
                    and event.verb in (WONT, DONT):
                return ("other", "client turned off %r" % event)

    def _on_record(self, data):
        if not self.tn3270e:
            return ("data", data)
        if len(data) < 5:
            self.transcript.event("malformed", reason="TN3270E record of %d bytes" % len(data))
            return None
        data_type, _, flag, sequence = data[0], data[1], data[2], (data[3] << 8) | data[4]
        body = data[5:]
        if data_type == DT_RESPONSE:
            positive = flag == POSITIVE_RESPONSE
            reason = body[0] if body else None
            note = self.requested.pop(sequence, None)
            self.transcript.event("response", seq=sequence, positive=positive, reason=reason,
                                  reason_name=None if positive or reason is None else RESPONSE_REASONS.get(reason),
                                  requested=note is not None, record=note)
            return ("response", sequence, positive, reason, note)
        if data_type in (DT_3270_DATA, DT_SSCP_LU_DATA):
            # Responses go from the terminal to the host only: a request flag here is ignored.
            return ("data", body)
        self.transcript.event("ignored", data_type=data_type, seq=sequence)
        return None


def _split_names(payload):
    """Splits a TN3270E payload into (code, name) pairs: each code byte below 0x20 starts a part."""
    parts = []
    for byte in payload:
        if byte < 0x20:
            parts.append([byte, bytearray()])
        elif parts:
            parts[-1][1].append(byte)
    return [(code, bytes(name).decode("ascii", "replace")) for code, name in parts]


class _Negotiation:
    def __init__(self, channel, settings, transcript):
        self.channel = channel
        self.settings = settings
        self.transcript = transcript
        self.deadline = time.monotonic() + NEGOTIATION_SECONDS

    def next(self):
        try:
            event = self.channel.next_event(self.deadline)
        except Timeout:
            raise NotA3270("Telnet negotiation did not finish in %d seconds" % NEGOTIATION_SECONDS) from None
        if isinstance(event, Record):
            # No screen has been sent yet, so no record can answer one.
            self.transcript.event("ignored", reason="record of %d bytes before 3270 mode" % len(event.data))
        return event

    def wait_answer(self, option, verb_yes):
        """Waits until the client answers a DO or WILL for the option; True when it agreed."""
        while self.channel.pending(option):
            self.next()
        return option in (self.channel.his if verb_yes == WILL else self.channel.mine)

    def run(self):
        channel = self.channel
        channel.accept_him = {BINARY, END_OF_RECORD, TERMINAL_TYPE}
        channel.accept_me = {BINARY, END_OF_RECORD}
        if self.settings.tn3270e:
            channel.ask_do(TN3270E)
            if self.wait_answer(TN3270E, WILL):
                link = self.tn3270e()
                if link:
                    return link
        return self.tn3270()

    # TN3270E.

    def tn3270e(self):
        channel = self.channel
        channel.send_subnegotiation(TN3270E, bytes([SEND, DEVICE_TYPE]))
        rejects = 0
        device = None
        while device is None:
            event = self.next()
            if isinstance(event, Option) and event.option == TN3270E and event.verb == WONT:
                self.transcript.event("tn3270e-refused")
                return None
            if not (isinstance(event, Subnegotiation) and event.option == TN3270E):
                continue
            payload = event.payload
            if payload[:2] != bytes([DEVICE_TYPE, REQUEST]):
                continue
            parts = _split_names(payload[1:])
            terminal = parts[0][1] if parts else ""
            options = dict(parts[1:])
            reason = self.settings.reject_reason
            if reason is None and terminal_sizes(terminal.upper()) is None:
                reason = "inv-device-type"
            if reason is None and ASSOCIATE in options:
                reason = "inv-associate"
            if reason is None:
                device, reason = self.settings.lu_pool.claim(options.get(CONNECT))
            if reason is not None:
                rejects += 1
                self.transcript.event("device-type-rejected", terminal=terminal,
                                      lu=options.get(CONNECT), reason=reason)
                channel.send_subnegotiation(TN3270E, bytes([DEVICE_TYPE, REJECT, REASON,
                                                            REJECT_REASONS[reason]]))
                if rejects >= 5:
                    raise NotA3270("device type refused %d times" % rejects)
        channel.send_subnegotiation(TN3270E, bytes([DEVICE_TYPE, IS]) + terminal.encode("ascii")
                                    + bytes([CONNECT]) + device.encode("ascii"))
        try:
            functions = self.functions()
        except BaseException:
            self.settings.lu_pool.release(device)
            raise
        if functions is None:
            self.settings.lu_pool.release(device)
            return None
        return Link(channel, "tn3270e", terminal, device, functions, self.transcript)

    def functions(self):
        """Runs the FUNCTIONS exchange; returns the names agreed, or None when TN3270E was dropped."""
        offered = None
        for _ in range(10):
            event = self.next()
            if isinstance(event, Option) and event.option == TN3270E and event.verb == WONT:
                return None
            if not (isinstance(event, Subnegotiation) and event.option == TN3270E):
                continue
            payload = event.payload
            if len(payload) < 2 or payload[0] != FUNCTIONS:
                continue
            codes = [code for code in payload[2:] if code in FUNCTION_NAMES]
            asked = {FUNCTION_NAMES[code] for code in codes}
            if payload[1] == IS and offered is not None:
                if asked == offered:
                    return asked
                raise NotA3270("client confirmed functions %s, not the %s offered"
                               % (sorted(asked), sorted(offered)))
            if payload[1] != REQUEST:
                continue
            agreed = asked & self.settings.functions
            if agreed == asked:
                self.channel.send_subnegotiation(TN3270E, bytes([FUNCTIONS, IS]) + bytes(codes))
                return agreed
            offered = agreed
            self.channel.send_subnegotiation(
                TN3270E, bytes([FUNCTIONS, REQUEST]) + bytes(sorted(FUNCTION_CODES[n] for n in agreed)))
        raise NotA3270("FUNCTIONS negotiation did not settle")

    # Plain TN3270.

    def tn3270(self):
        channel = self.channel
        channel.ask_do(TERMINAL_TYPE)
        if not self.wait_answer(TERMINAL_TYPE, WILL):
            raise NotA3270("The client refused TERMINAL-TYPE; this host serves 3270 terminals only.")
        channel.send_subnegotiation(TERMINAL_TYPE, bytes([TT_SEND]))
        while True:
            event = self.next()
            if isinstance(event, Subnegotiation) and event.option == TERMINAL_TYPE \
                    and event.payload[:1] == bytes([TT_IS]):
                break
        terminal = event.payload[1:].decode("ascii", "replace").upper()
        wanted_lu = None
        if "@" in terminal:  # RFC 1646: the client names its LU after the type
            terminal, wanted_lu = terminal.split("@", 1)
        if terminal_sizes(terminal) is None:
            raise NotA3270("Terminal type %s is not a 3270 display; this port serves "
                           "IBM-3278 and IBM-3279 models 2 to 5." % terminal)
        for option in (END_OF_RECORD, BINARY):
            channel.ask_do(option)
            channel.ask_will(option)
        for option in (END_OF_RECORD, BINARY):
            if not (self.wait_answer(option, WILL) and self.wait_answer(option, DO)):
                raise NotA3270("The client refused %s; 3270 data needs BINARY and "
                               "END-OF-RECORD in both directions." % telnet.OPTION_NAMES[option])
        device, reason = self.settings.lu_pool.claim(wanted_lu)
        if device is None:
            raise NotA3270("LU %s cannot be used: %s." % (wanted_lu, reason))
        return Link(channel, "tn3270", terminal, device, set(), self.transcript)


def negotiate(channel, settings, transcript):
    """Brings the channel to 3270 mode; returns the Link or raises NotA3270."""
    return _Negotiation(channel, settings, transcript).run()
