"""Telnet on one accepted socket, the server's side (RFC 854, 855, 856, 885).

Cuts the received byte stream into events (option commands, subnegotiations, records ended by
IAC EOR, other Telnet commands), keeps the state of each option in both directions, and frames
what the host sends: IAC doubled, records ended with IAC EOR. The TN3270 link uses it today; a
TN5250 link can use it the same way.
"""

import collections
import socket
import time

IAC = 255
DONT = 254
DO = 253
WONT = 252
WILL = 251
SB = 250
GA = 249
EL = 248
EC = 247
AYT = 246
AO = 245
IP = 244
BRK = 243
DM = 242
NOP = 241
SE = 240
EOR = 239

BINARY = 0
ECHO = 1
SUPPRESS_GO_AHEAD = 3
TERMINAL_TYPE = 24
END_OF_RECORD = 25
TN3270E = 40

# TERMINAL-TYPE subnegotiation codes (RFC 1091).
TT_IS = 0
TT_SEND = 1

COMMAND_NAMES = {
    DONT: "DONT", DO: "DO", WONT: "WONT", WILL: "WILL", SB: "SB", GA: "GA", EL: "EL", EC: "EC",
    AYT: "AYT", AO: "AO", IP: "IP", BRK: "BRK", DM: "DM", NOP: "NOP", SE: "SE", EOR: "EOR",
}
OPTION_NAMES = {
    BINARY: "BINARY", ECHO: "ECHO", SUPPRESS_GO_AHEAD: "SUPPRESS-GO-AHEAD",
    TERMINAL_TYPE: "TERMINAL-TYPE", END_OF_RECORD: "END-OF-RECORD", TN3270E: "TN3270E",
}


# Longer records are cut there; no 3270 or 5250 reply comes near it.
MAX_RECORD = 1 << 20


class ConnectionClosed(Exception):
    """The client closed the connection, or the host is shutting down."""


class Timeout(Exception):
    """No event arrived before the deadline."""


class Option:
    """A Telnet option command received from the client: WILL, WONT, DO or DONT with its option."""

    def __init__(self, verb, option):
        self.verb = verb
        self.option = option

    def __repr__(self):
        return "%s %s" % (COMMAND_NAMES[self.verb], OPTION_NAMES.get(self.option, self.option))


class Subnegotiation:
    """IAC SB option ... IAC SE from the client; payload has IAC IAC undone."""

    def __init__(self, option, payload):
        self.option = option
        self.payload = payload


class Record:
    """Data bytes up to IAC EOR, IAC IAC undone."""

    def __init__(self, data):
        self.data = data


class Command:
    """A two-byte Telnet command other than EOR, such as IP (ATTN) or AO (SYSREQ)."""

    def __init__(self, code):
        self.code = code

    @property
    def name(self):
        return COMMAND_NAMES.get(self.code, str(self.code))


class TelnetChannel:
    """Telnet framing and option state for one client connection.

    `accept_him` and `accept_me` list the options that the client may enable on its side (WILL)
    and ask the host to enable (DO) without the host asking first. Every other unsolicited
    request is refused, and a request for a state already in force gets no reply, so
    negotiation cannot loop.
    """

    def __init__(self, sock, trace, one_byte_writes=False):
        self._sock = sock
        self._trace = trace
        self._one_byte_writes = one_byte_writes
        self._events = collections.deque()
        self._state = "data"
        self._record = bytearray()
        self._sb = bytearray()
        self._verb = 0
        self.his = set()  # options that the client has enabled on its side (it said WILL)
        self.mine = set()  # options that the host has enabled on its side (client said DO)
        self._asked_do = set()
        self._asked_will = set()
        self.accept_him = set()
        self.accept_me = set()
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    # Sending.

    def _send(self, data, split=False):
        try:
            if split:
                # Each byte leaves in its own segment, so that the client's reads end anywhere.
                for i in range(len(data)):
                    self._sock.sendall(data[i:i + 1])
                    time.sleep(0.001)
            else:
                self._sock.sendall(data)
        except OSError as error:
            raise ConnectionClosed(str(error)) from error

    def send_option(self, verb, option):
        self._trace("send %s %s" % (COMMAND_NAMES[verb], OPTION_NAMES.get(option, option)))
        self._send(bytes([IAC, verb, option]))

    def send_subnegotiation(self, option, payload):
        self._trace("send SB %s %s" % (OPTION_NAMES.get(option, option), bytes(payload).hex(" ")))
        body = bytes(payload).replace(b"\xff", b"\xff\xff")
        self._send(bytes([IAC, SB, option]) + body + bytes([IAC, SE]))

    def send_record(self, data):
        """Sends one record: IAC doubled, IAC EOR at the end, in one write."""
        self._send(bytes(data).replace(b"\xff", b"\xff\xff") + bytes([IAC, EOR]),
                   split=self._one_byte_writes)

    def send_text(self, text):
        """NVT text for a client that never reached 3270 mode."""
        self._send(text.replace("\n", "\r\n").encode("ascii", "replace"))

    def ask_do(self, option):
        """Asks the client to enable an option on its side, unless it is on or already asked."""
        if option not in self.his and option not in self._asked_do:
            self._asked_do.add(option)
            self.send_option(DO, option)

    def ask_will(self, option):
        """Offers to enable an option on the host's side, unless it is on or already offered."""
        if option not in self.mine and option not in self._asked_will:
            self._asked_will.add(option)
            self.send_option(WILL, option)

    def pending(self, option):
        """True while a DO or WILL for the option waits for its answer."""
        return option in self._asked_do or option in self._asked_will

    # Receiving.

    def next_event(self, deadline=None):
        """The next event; raises Timeout at the deadline (time.monotonic()) and ConnectionClosed."""
        while not self._events:
            if deadline is None:
                self._sock.settimeout(None)
            else:
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise Timeout()
                self._sock.settimeout(remaining)
            try:
                data = self._sock.recv(65536)
            except socket.timeout:
                raise Timeout() from None
            except OSError as error:
                raise ConnectionClosed(str(error)) from error
            if not data:
                raise ConnectionClosed("closed by the client")
            self._feed(data)
        return self._events.popleft()

    def _feed(self, data):
        for byte in data:
            state = self._state
            if state == "data":
                if byte == IAC:
                    self._state = "iac"
                elif len(self._record) < MAX_RECORD:
                    self._record.append(byte)
            elif state == "iac":
                self._state = "data"
                if byte == IAC:
                    self._record.append(IAC)
                elif byte == EOR:
                    self._events.append(Record(bytes(self._record)))
                    self._record.clear()
                elif byte in (WILL, WONT, DO, DONT):
                    self._verb = byte
                    self._state = "option"
                elif byte == SB:
                    self._sb.clear()
                    self._state = "sb"
                elif byte in (NOP, DM, GA, SE):
                    pass
                else:
                    self._trace("recv IAC %s" % COMMAND_NAMES.get(byte, byte))
                    self._events.append(Command(byte))
            elif state == "option":
                self._state = "data"
                self._on_option(self._verb, byte)
            elif state == "sb":
                if byte == IAC:
                    self._state = "sb-iac"
                else:
                    self._sb.append(byte)
            elif state == "sb-iac":
                if byte == IAC:
                    self._sb.append(IAC)
                    self._state = "sb"
                elif byte == SE:
                    self._state = "data"
                    if self._sb:
                        self._trace("recv SB %s %s" % (OPTION_NAMES.get(self._sb[0], self._sb[0]),
                                                       bytes(self._sb[1:]).hex(" ")))
                        self._events.append(Subnegotiation(self._sb[0], bytes(self._sb[1:])))
                else:
                    # A command inside a subnegotiation: the subnegotiation was cut short.
                    self._state = "iac"
                    self._feed(bytes([byte]))

    def _on_option(self, verb, option):
        self._trace("recv %s %s" % (COMMAND_NAMES[verb], OPTION_NAMES.get(option, option)))
        # WILL and WONT concern the client's side of the option, DO and DONT the host's.
        if verb in (WILL, WONT):
            enabled, asked, accepted, agree, refuse = self.his, self._asked_do, self.accept_him, DO, DONT
        else:
            enabled, asked, accepted, agree, refuse = self.mine, self._asked_will, self.accept_me, WILL, WONT
        if verb in (WILL, DO):
            if option in enabled:
                return
            if option in asked:
                asked.discard(option)
                enabled.add(option)
            elif option in accepted:
                enabled.add(option)
                self.send_option(agree, option)
            else:
                self.send_option(refuse, option)
        else:
            if option in asked:
                asked.discard(option)
            elif option in enabled:
                enabled.discard(option)
                self.send_option(refuse, option)
            else:
                return
        self._events.append(Option(verb, option))
