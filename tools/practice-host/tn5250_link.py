"""The TN5250 link of one connection, the server's side (RFC 1205, 4777 without NEW-ENVIRON).

negotiate() brings a fresh Telnet channel to 5250 mode: TERMINAL-TYPE (the client names an
IBM 5250 display such as IBM-3179-2 or IBM-5251-11), then END-OF-RECORD and BINARY in both
directions. The Link it returns sends and receives 5250 records, each ended by IAC EOR.
"""

import time

import ds5250
import telnet
from telnet import (DO, WILL, WONT, DONT, BINARY, END_OF_RECORD, TERMINAL_TYPE, TT_IS, TT_SEND,
                    Command, Option, Record, Subnegotiation, Timeout)

# The 5250 displays this host serves, by Telnet terminal type: (rows, columns) of the normal
# and the alternate screen. The 3180-2, 3477 and 3196 also have 27 x 132.
TERMINAL_TYPES = {
    "IBM-5251-11": ((24, 80), None),
    "IBM-5291-1": ((24, 80), None),
    "IBM-5292-2": ((24, 80), None),
    "IBM-3179-2": ((24, 80), None),
    "IBM-3196-A1": ((24, 80), None),
    "IBM-3180-2": ((24, 80), (27, 132)),
    "IBM-3477-FC": ((24, 80), (27, 132)),
    "IBM-3477-FG": ((24, 80), (27, 132)),
    "IBM-5555-C01": ((24, 80), None),
    "IBM-5555-B01": ((24, 80), None),
}

NEGOTIATION_SECONDS = 15.0


class NotA5250(Exception):
    """The client did not reach 5250 mode; the message says why, for the client and the log."""


class Link:
    """A negotiated TN5250 link: GDS records out and in."""

    def __init__(self, channel, terminal_type, transcript):
        self.channel = channel
        self.terminal_type = terminal_type
        self.transcript = transcript

    @property
    def sizes(self):
        return TERMINAL_TYPES[self.terminal_type]

    def send(self, data, opcode=ds5250.OP_PUT_GET, flags=0):
        self.channel.send_record(ds5250.gds_record(data, opcode, flags))

    def receive(self, deadline=None):
        """The next event: ("record", GdsRecord), ("command", name) or ("other", text).
        A record that is not a GDS record is logged and skipped."""
        while True:
            event = self.channel.next_event(deadline)
            if isinstance(event, Record):
                try:
                    return ("record", ds5250.parse_gds(event.data))
                except ds5250.MalformedRecord as error:
                    self.transcript.event("malformed", reason=str(error), length=len(event.data))
            elif isinstance(event, Command):
                names = {telnet.IP: "ATTN", telnet.AO: "SYSREQ", telnet.BRK: "BREAK", telnet.AYT: "AYT"}
                return ("command", names.get(event.code, event.name))
            elif isinstance(event, Option) and event.option in (BINARY, END_OF_RECORD) \
                    and event.verb in (WONT, DONT):
                return ("other", "client turned off %r" % event)


def negotiate(channel, transcript):
    """Brings the channel to 5250 mode; returns the Link or raises NotA5250."""
    deadline = time.monotonic() + NEGOTIATION_SECONDS

    def next_event():
        try:
            event = channel.next_event(deadline)
        except Timeout:
            raise NotA5250("Telnet negotiation did not finish in %d seconds" % NEGOTIATION_SECONDS) from None
        if isinstance(event, Record):
            transcript.event("ignored", reason="record of %d bytes before 5250 mode" % len(event.data))
        return event

    def agreed(option, his_side):
        while channel.pending(option):
            next_event()
        return option in (channel.his if his_side else channel.mine)

    channel.accept_him = {BINARY, END_OF_RECORD, TERMINAL_TYPE}
    channel.accept_me = {BINARY, END_OF_RECORD}
    channel.ask_do(TERMINAL_TYPE)
    if not agreed(TERMINAL_TYPE, True):
        raise NotA5250("The client refused TERMINAL-TYPE; this host serves 5250 displays only.")
    channel.send_subnegotiation(TERMINAL_TYPE, bytes([TT_SEND]))
    while True:
        event = next_event()
        if isinstance(event, Subnegotiation) and event.option == TERMINAL_TYPE \
                and event.payload[:1] == bytes([TT_IS]):
            break
    terminal = event.payload[1:].decode("ascii", "replace").upper()
    if terminal not in TERMINAL_TYPES:
        raise NotA5250("Terminal type %s is not a 5250 display; this port serves %s."
                       % (terminal, ", ".join(sorted(TERMINAL_TYPES))))
    for option in (END_OF_RECORD, BINARY):
        channel.ask_do(option)
        channel.ask_will(option)
    for option in (END_OF_RECORD, BINARY):
        if not (agreed(option, True) and agreed(option, False)):
            raise NotA5250("The client refused %s; 5250 data needs BINARY and END-OF-RECORD "
                           "in both directions." % telnet.OPTION_NAMES[option])
    return Link(channel, terminal, transcript)
