"""The practice host's 3270 application for one connection.

After negotiation it sends the BIND image (when that function was agreed) and a Read Partition
Query, learns the screen size, and then runs the screens: log-on, menu, form, colours and help.
Each inbound record is parsed, logged with its field names (hidden fields masked) and acted on;
every answer to an AID frees the keyboard again.
"""

import collections
import time

import ds3270
import indfile_host
import screens3270
import tn3270_link
from ds3270 import AID_CODES
from telnet import ConnectionClosed, Timeout
from transcript import masked

ENTER = AID_CODES["ENTER"]
CLEAR = AID_CODES["CLEAR"]
PF1 = AID_CODES["PF1"]
PF3 = AID_CODES["PF3"]
PF5 = AID_CODES["PF5"]
PA_KEYS = {AID_CODES["PA1"], AID_CODES["PA2"], AID_CODES["PA3"]}

REPLY_SECONDS = 5.0


class AppSettings:
    def __init__(self, password="demo", query=True, query_timeout=5.0, fourteen_bit=False, transfer=None):
        self.password = password
        self.query = query
        self.query_timeout = query_timeout
        self.fourteen_bit = fourteen_bit
        self.transfer = transfer or indfile_host.TransferSettings()


def field_text(data):
    return data.replace(b"\x00", b"").decode(ds3270.CODEC, "replace").rstrip()


class PracticeApplication:
    def __init__(self, link, settings, transcript):
        self.link = link
        self.settings = settings
        self.transcript = transcript
        self.backlog = collections.deque()  # events that came while the host waited for another
        self.display = None
        self.screen = None
        self.page = None
        self.user = None
        self.back_from_help = "logon"
        self.form_count = 0
        self.finished = False
        self.query_names = None  # the query replies the terminal sent, when it was asked

    # Events.

    def _next(self, deadline=None):
        if self.backlog:
            return self.backlog.popleft()
        return self.link.receive(deadline)

    def _wait_for(self, wanted, seconds):
        """Waits for an event that `wanted` accepts, keeping the others for later; None on timeout."""
        deadline = time.monotonic() + seconds
        kept = []
        try:
            while True:
                try:
                    event = self.link.receive(deadline)
                except Timeout:
                    return None
                if wanted(event):
                    return event
                kept.append(event)
        finally:
            self.backlog.extend(kept)

    # Start.

    def start(self):
        default, alternate = tn3270_link.terminal_sizes(self.link.terminal_type.upper())
        if "bind-image" in self.link.functions:
            self.link.send_bind_image(default, alternate)
        if self.settings.query:
            self.link.send(ds3270.READ_PARTITION_QUERY)
            event = self._wait_for(lambda e: e[0] == "data" and e[1][:1] == b"\x88",
                                   self.settings.query_timeout)
            if event is None:
                self.transcript.event("query-timeout", seconds=self.settings.query_timeout)
            else:
                reply = self._query_reply(event[1])
                if reply and reply.alternate_size:
                    default, alternate = reply.default_size, reply.alternate_size
                elif reply and reply.usable_size:
                    alternate = reply.usable_size
        self._choose_display(default, alternate)
        self.show("logon")

    def _query_reply(self, record):
        try:
            reply = ds3270.parse_query_reply(record)
        except ds3270.MalformedRecord as error:
            self.transcript.event("malformed", record="query-reply", reason=str(error))
            return None
        self.query_names = reply.names
        self.transcript.event(
            "query-reply", replies=reply.names, colours=reply.colours,
            default=list(reply.default_size) if reply.default_size else None,
            alternate=list(reply.alternate_size) if reply.alternate_size else None,
            usable=list(reply.usable_size) if reply.usable_size else None)
        return reply

    def _choose_display(self, default, alternate):
        # The host writes the largest screen the terminal has: Erase/Write Alternate when the
        # alternate size is larger, Erase/Write otherwise.
        if alternate and alternate != default and alternate[0] >= 24 and alternate[1] >= 80:
            size, command = alternate, ds3270.ERASE_WRITE_ALTERNATE
        else:
            size, command = default, ds3270.ERASE_WRITE
        if size[0] < 24 or size[1] < 80:
            self.transcript.event("small-screen", size=list(size))
            size, command = (24, 80), ds3270.ERASE_WRITE
        link = self.link
        how = "TN3270E" if link.tn3270e else "TN3270"
        description = "Connected by %s as LU %s, terminal %s, screen %d x %d" % (
            how, link.device_name, link.terminal_type, size[1], size[0])
        self.display = screens3270.Display(size, command, self.settings.fourteen_bit, description)
        self.transcript.event("screen-size", rows=size[0], columns=size[1],
                              command="EWA" if command == ds3270.ERASE_WRITE_ALTERNATE else "EW",
                              addressing=14 if self.display.fourteen_bit or size[0] * size[1] > 4096 else 12)

    # Output.

    def _send_page(self, page, response=tn3270_link.NO_RESPONSE, note=None):
        return self.link.send(page.bytes(), response, note)

    def show(self, screen, message="", **details):
        """Draws a whole screen with Erase/Write; the response to it is requested."""
        display = self.display
        if screen == "logon":
            page = screens3270.logon(display, message, details.get("userid", ""))
        elif screen == "menu":
            page = screens3270.menu(display, self.user, message)
        elif screen == "form":
            page = screens3270.form(display, message, details.get("last"))
        elif screen == "colours":
            page = screens3270.colours(display, message)
        elif screen == "help":
            page = screens3270.help_page(display, message)
        else:
            raise ValueError(screen)
        self.screen, self.page = screen, page
        self._send_page(page, tn3270_link.ALWAYS_RESPONSE, "%s screen" % screen)

    def say(self, message, alarm=False, cursor=None):
        self._send_page(screens3270.message_only(self.display, message, alarm, cursor),
                        tn3270_link.ERROR_RESPONSE, "message")

    # The loop.

    def run(self):
        self.start()
        while not self.finished:
            event = self._next()
            kind = event[0]
            if kind == "data":
                self._on_data(event[1])
            elif kind == "command":
                self._on_command(event[1])
            elif kind == "other":
                self.transcript.event("telnet", text=event[1])

    def _on_command(self, name):
        self.transcript.event("command", name=name, screen=self.screen)
        if name == "ATTN":
            self.say("ATTN received (Ctrl+F1).")

    def _on_data(self, record):
        if record[:1] == b"\x88":
            self._query_reply(record)
            return
        try:
            inbound = ds3270.parse_inbound(record)
        except ds3270.MalformedRecord as error:
            self.transcript.event("malformed", screen=self.screen, reason=str(error))
            self.say("The host could not read that record: %s." % error, alarm=True)
            return
        command = indfile_host.find_command(inbound)
        if command is not None:
            # Handled before the record is logged: the command may carry a password.
            self._on_transfer_command(command)
            return
        values = self._log_inbound(inbound, "aid")
        self._on_aid(inbound, values)

    def _log_inbound(self, inbound, kind):
        """Logs one inbound record and returns its fields by name (hidden ones in clear)."""
        fields_by_address = {field.address: field for field in self.page.inputs}
        values, logged, unknown = {}, {}, {}
        for address, data in inbound.fields:
            text = field_text(data)
            field = fields_by_address.get(address)
            if field is None:
                # Data where no field starts: still masked when it may be part of a hidden one.
                key = "unformatted" if address is None else "%d,%d" % (
                    address // self.display.columns + 1, address % self.display.columns + 1)
                unknown[key] = masked(text) if self._maybe_hidden(address) else text
                continue
            values[field.name] = text
            logged[field.name] = masked(text) if field.hidden else text
        entry = {"screen": self.screen, "record": kind, "aid": inbound.aid_name, "fields": logged}
        if inbound.cursor is not None:
            columns = self.display.columns
            entry["cursor"] = {"address": inbound.cursor, "row": inbound.cursor // columns + 1,
                               "column": inbound.cursor % columns + 1}
        if unknown:
            entry["other_fields"] = unknown
        self.transcript.event("inbound", **entry)
        return values

    def _maybe_hidden(self, address):
        hidden = [field for field in self.page.inputs if field.hidden]
        if address is None:
            return bool(hidden)
        return any(field.address - 1 <= address < field.address + field.length for field in hidden)

    def _on_aid(self, inbound, values):
        aid = inbound.aid
        if aid == CLEAR:
            self.show("menu" if self.user else "logon")
        elif aid in PA_KEYS:
            self.show(self.screen, "%s received: the screen is drawn again." % inbound.aid_name)
        elif aid == PF1 and self.screen != "help":
            self.back_from_help = self.screen
            self.show("help")
        else:
            handler = getattr(self, "_on_" + self.screen)
            if not handler(aid, values, inbound):
                self.say("%s has no function on this screen." % inbound.aid_name, alarm=True)

    # IND$FILE.

    def _uses_dft(self):
        """DFT for terminals whose query reply has DDM; without a reply, the model of the type."""
        if self.query_names is not None:
            return "ddm" in self.query_names
        terminal = self.link.terminal_type.upper()
        return terminal.endswith("-E") and not terminal.startswith(("IBM-3279-4", "IBM-3279-5"))

    def _on_transfer_command(self, text):
        settings = self.settings.transfer
        if not self.user:
            self._line_error("IND$FILE: log on first.")
            return
        if settings.folder is None:
            self.transcript.event("transfer-command", accepted=False, reason="no transfer folder")
            self._line_error("IND$FILE is not available on this host.")
            return
        try:
            command = indfile_host.parse_command(text)
        except indfile_host.CommandError as error:
            self.transcript.event("transfer-command", accepted=False, reason=str(error))
            self._line_error("IND$FILE: %s." % str(error).upper())
            return
        dft = self._uses_dft()
        self.transcript.event("transfer-command", accepted=True, mode="DFT" if dft else "CUT", **command.logged())
        message = indfile_host.Transfer(self, command, settings, dft).run()
        if message is not None:
            self.show("menu", message)

    def _line_error(self, message):
        """A line-mode message and the "***" prompt, as TSO writes them; the menu follows the
        terminal's Enter."""
        page = ds3270.ScreenWriter(self.display.size, self.display.command,
                                   ds3270.WCC_KEYBOARD_RESTORE | ds3270.WCC_RESET_MDT, self.display.fourteen_bit)
        page.at(0, 0).text(message[:self.display.columns])
        page.at(1, 0).text(" ***")
        self.link.send(page.bytes())
        self._wait_for(lambda e: e[0] == "data" and e[1][:1] != b"\x88", REPLY_SECONDS)
        self.show("menu" if self.user else "logon", message)

    # Screens. Each handler returns False for a key that it does not use.

    def _on_logon(self, aid, values, inbound):
        if aid == PF3:
            self.transcript.event("session-end", screen="logon")
            self._send_page(screens3270.goodbye(self.display))
            self.finished = True
            return True
        if aid != ENTER:
            return False
        userid = values.get("userid", "").strip().upper()
        password = values.get("password", "").strip()
        if not userid:
            self.show("logon", "Type a user ID.")
            return True
        if not password:
            self.show("logon", "Type the password.", userid=userid)
            return True
        accepted = password == self.settings.password
        self.transcript.event("logon", user=userid, accepted=accepted)
        if not accepted:
            self.show("logon", "The password is not correct. Type it again.", userid=userid)
            return True
        self.user = userid
        self.show("menu", "Welcome, %s." % userid)
        return True

    def _log_off(self):
        self.transcript.event("logoff", user=self.user)
        user, self.user = self.user, None
        self.show("logon", "%s is logged off." % user)

    def _on_menu(self, aid, values, inbound):
        if aid == PF3:
            self._log_off()
            return True
        if aid != ENTER:
            return False
        option = values.get("option", "").strip()
        if option in ("1", "01"):
            self.show("form")
        elif option in ("2", "02"):
            self.show("colours")
        elif option in ("3", "03"):
            self.back_from_help = "menu"
            self.show("help")
        elif option in ("4", "04"):
            self._response_check()
        elif option in ("9", "09"):
            self._log_off()
        elif not option:
            self.show("menu", "Type an option number.")
        else:
            self.show("menu", "Option %s is not on the menu." % option)
        return True

    def _response_check(self):
        """Sends a record with a command that no 3270 has, asking for a response when it fails,
        then a good one asking for a response always, and shows what the terminal answered."""
        if not self.link.responses:
            self.show("menu", "The response check needs TN3270E with the RESPONSES function.")
            return
        bad = self.link.send(bytes([0x20]), tn3270_link.ERROR_RESPONSE, "response check: invalid command")
        first = self._wait_response(bad)
        good = self._send_page(screens3270.message_only(self.display, "Response check: waiting..."),
                               tn3270_link.ALWAYS_RESPONSE, "response check: valid write")
        second = self._wait_response(good)
        self.show("menu", "Record %d: %s. Record %d: %s." % (bad, first, good, second))

    def _wait_response(self, sequence):
        event = self._wait_for(lambda e: e[0] == "response" and e[1] == sequence, REPLY_SECONDS)
        if event is None:
            return "no response"
        _, _, positive, reason, _ = event
        if positive:
            return "positive response"
        return "negative response, %s" % tn3270_link.RESPONSE_REASONS.get(reason, reason)

    def _on_form(self, aid, values, inbound):
        if aid == PF3:
            self.show("menu")
            return True
        if aid == PF5:
            self._read_modified()
            return True
        if aid != ENTER:
            return False
        name = values.get("name", "").strip()
        quantity = values.get("quantity", "").strip()
        fields = {f.name: f for f in self.page.inputs}
        if not name:
            self.say("Type a name.", alarm=True, cursor=fields["name"].address)
            return True
        if not quantity.isdigit():
            self.say("Quantity takes digits only.", alarm=True, cursor=fields["quantity"].address)
            return True
        self.form_count += 1
        record = {f[0]: values.get(f[0], "").strip() for f in screens3270.FORM_FIELDS}
        self.transcript.event("form", number=self.form_count, values=record)
        self._send_page(screens3270.form_accepted(self.display, record, "Record %d received." % self.form_count),
                        tn3270_link.ALWAYS_RESPONSE, "form echo")
        return True

    def _read_modified(self):
        """Asks the terminal for its modified fields with the Read Modified command."""
        self.link.send(bytes([ds3270.READ_MODIFIED]))
        event = self._wait_for(lambda e: e[0] == "data" and e[1][:1] != b"\x88", REPLY_SECONDS)
        if event is None:
            self.transcript.event("read-modified-timeout", seconds=REPLY_SECONDS)
            self.say("Read Modified: the terminal did not answer.", alarm=True)
            return
        try:
            inbound = ds3270.parse_inbound(event[1])
        except ds3270.MalformedRecord as error:
            self.transcript.event("malformed", record="read-modified", reason=str(error))
            self.say("Read Modified: the answer could not be read.", alarm=True)
            return
        values = self._log_inbound(inbound, "read-modified")
        names = ", ".join(sorted(values)) or "none"
        self.say("Read Modified: AID %s, modified fields: %s." % (inbound.aid_name, names))

    def _on_colours(self, aid, values, inbound):
        if aid == PF3:
            self.show("menu")
            return True
        if aid != ENTER:
            return False
        text = values.get("text", "")
        self.say("You typed: %s" % text if text else "Type some text in the turquoise field.")
        return True

    def _on_help(self, aid, values, inbound):
        if aid in (PF3, ENTER):
            back = self.back_from_help if self.user or self.back_from_help == "logon" else "logon"
            self.show(back)
            return True
        return False


def serve(link, settings, transcript):
    """Runs the application until the client leaves or the session ends."""
    app = PracticeApplication(link, settings, transcript)
    try:
        app.run()
    except ConnectionClosed:
        pass
