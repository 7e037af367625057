"""The practice host's 5250 application for one connection.

After negotiation it sends the 5250 query and reads the terminal's reply, then runs the screens:
sign-on, menu, order form, display attributes and keys. Each inbound record is parsed, logged
with its field names (hidden fields masked) and acted on; every answer frees the keyboard and
asks for the next input again.
"""

import hmac
import time

import ds5250
import screens5250
from ds5250 import AID_CODES, FLAG_ATTENTION, FLAG_HELP, FLAG_SYSTEM_REQUEST, MalformedRecord
from telnet import Timeout
from transcript import masked

ENTER = AID_CODES["ENTER"]
HELP = AID_CODES["HELP"]
F1, F3, F5, F12 = AID_CODES["F1"], AID_CODES["F3"], AID_CODES["F5"], AID_CODES["F12"]
QUERY_AID = AID_CODES["QUERY"]


class AppSettings:
    def __init__(self, password="demo", query_timeout=5.0):
        self.password = password
        self.query_timeout = query_timeout


class PracticeApplication:
    def __init__(self, link, settings, transcript):
        self.link = link
        self.settings = settings
        self.transcript = transcript
        self.page = None
        self.fields = []
        self.user = None
        self.form_count = 0
        self.finished = False
        self.device = None

    # Start.

    def start(self):
        self.link.send(ds5250.QUERY, opcode=ds5250.OP_NO_OPERATION)
        deadline = time.monotonic() + self.settings.query_timeout
        while True:
            try:
                event = self.link.receive(deadline)
            except Timeout:
                self.transcript.event("query-timeout", seconds=self.settings.query_timeout)
                break
            if event[0] == "record" and self._is_query_reply(event[1]):
                self._query_reply(event[1])
                break
            # No screen has been sent yet, so nothing else can answer one.
            self.transcript.event("ignored", reason="%s before the query reply" % event[0])
        self.show(screens5250.sign_on(self.link.terminal_type))

    @staticmethod
    def _is_query_reply(record):
        return len(record.data) >= 3 and record.data[2] == QUERY_AID

    def _query_reply(self, record):
        try:
            reply = ds5250.parse_query_reply(record.data)
        except MalformedRecord as error:
            self.transcript.event("malformed", record="query-reply", reason=str(error))
            return
        self.device = "%s-%s" % (reply.device_type, reply.model)
        self.transcript.event("query-reply", device_type=reply.device_type, model=reply.model,
                              opcode=record.opcode)

    # Sending.

    def show(self, page):
        self.page = page
        if page.fresh:
            self.fields = page.inputs
        self.link.send(page.bytes())

    def error(self, text):
        """A message on the error line: the keyboard stays locked until Reset; the read stays."""
        self.link.send(ds5250.write_error_code(text) + ds5250.read_command(self.page.read))

    # Receiving.

    def run(self):
        self.start()
        while not self.finished:
            event = self.link.receive()
            if event[0] == "record":
                self._on_record(event[1])
            elif event[0] == "command":
                self.transcript.event("command", name=event[1], screen=self.page.name)
            else:
                self.transcript.event("telnet", text=event[1])
                return

    def _on_record(self, record):
        if record.flags & ds5250.FLAG_ERROR:
            sense = record.data[:4].hex().upper() if len(record.data) >= 4 else None
            self.transcript.event("negative-response", sense=sense, screen=self.page.name)
            return
        if record.flags & FLAG_ATTENTION:
            self.transcript.event("command", name="ATTN", screen=self.page.name)
            self.error("Attention key: this system has no attention program.")
            return
        if record.flags & FLAG_SYSTEM_REQUEST:
            text = ds5250.decode(record.data)
            self.transcript.event("command", name="SYSREQ", screen=self.page.name, text=text)
            self.error("System request %s: this system has no system request menu." % (text or "key"))
            return
        if record.flags & FLAG_HELP:
            code = ds5250.decode(record.data).strip()  # the error number of the error line
            self.transcript.event("command", name="HELP", screen=self.page.name, error=code)
            self.show(screens5250.keys("Help for %s: the key was not valid there." % code if code else ""))
            return
        if self._is_query_reply(record):
            self._query_reply(record)
            return
        if not record.data:
            self.transcript.event("ignored", opcode=record.opcode, screen=self.page.name)
            return
        try:
            inbound = ds5250.parse_input(record.data)
            values = self._field_values(inbound)
        except MalformedRecord as error:
            self.transcript.event("malformed", screen=self.page.name, reason=str(error))
            self.error("The host could not read that input: %s." % error)
            return
        self._log_inbound(inbound, values)
        if inbound.aid == HELP and self.page.name != "keys":
            return self.show(screens5250.keys())
        handler = getattr(self, "_on_" + self.page.name)
        handler(inbound.aid, values)

    def _field_values(self, inbound):
        """{field name: text} from the reply to the screen's read command."""
        values = {field.name: "" for field in self.fields}
        if self.page.read == ds5250.READ_INPUT_FIELDS:
            if not inbound.data:
                return values  # nothing was changed: the terminal sends no fields
            expected = sum(field.data_length for field in self.fields)
            if len(inbound.data) != expected:
                raise MalformedRecord("input fields of %d bytes, %d expected" % (len(inbound.data), expected))
            offset = 0
            for field in self.fields:
                data = inbound.data[offset:offset + field.data_length]
                offset += field.data_length
                values[field.name] = ds5250.signed_value(data) if field.signed else ds5250.decode(data)
            return values
        by_address = {field.address: field for field in self.fields}
        for address, data in ds5250.parse_mdt_fields(inbound.data, screens5250.COLUMNS).items():
            field = by_address.get(address)
            if field is None:
                raise MalformedRecord("field data at row %d column %d, where no field starts"
                                      % (address // screens5250.COLUMNS + 1, address % screens5250.COLUMNS + 1))
            values[field.name] = ds5250.signed_value(data) if field.signed else ds5250.decode(data)
        return values

    def _log_inbound(self, inbound, values):
        hidden = {field.name for field in self.fields if field.hidden}
        logged = {name: masked(text) if name in hidden else text for name, text in values.items()}
        self.transcript.event(
            "inbound", screen=self.page.name,
            record="input-fields" if self.page.read == ds5250.READ_INPUT_FIELDS else "mdt-fields",
            aid=inbound.aid_name, cursor={"row": inbound.row, "column": inbound.column}, fields=logged)

    def _not_here(self):
        self.error("Function key not allowed on this screen.")

    # The screens.

    def _on_signon(self, aid, values):
        if aid == F3:
            self.transcript.event("session-end")
            self.finished = True
            return
        if aid != ENTER:
            return self._not_here()
        user = values.get("user", "").strip().upper()
        password = values.get("password", "")
        if not user:
            return self.error("Type your user ID.")
        accepted = hmac.compare_digest(password.encode("utf-8"), self.settings.password.encode("utf-8"))
        self.transcript.event("logon", user=user, accepted=accepted)
        if not accepted:
            return self.show(screens5250.sign_on(self.link.terminal_type, user,
                                                 "Password not correct for user %s." % user))
        self.user = user
        self.show(screens5250.menu(user))

    def _sign_off(self):
        self.transcript.event("logoff", user=self.user, accepted=True)
        self.user = None
        self.show(screens5250.sign_on(self.link.terminal_type, message="Signed off."))

    def _on_menu(self, aid, values):
        if aid in (F3, F12):
            return self._sign_off()
        if aid == F1:
            return self.show(screens5250.keys())
        if aid != ENTER:
            return self._not_here()
        choice = values.get("selection", "").strip()
        if choice == "1":
            self.show(screens5250.form())
        elif choice == "2":
            self.show(screens5250.attributes())
        elif choice == "3":
            self.show(screens5250.keys())
        elif choice == "90":
            self._sign_off()
        else:
            self.error("Selection %s is not on the menu." % (choice or "(none)"))

    def _on_form(self, aid, values):
        if aid in (F3, F12):
            return self.show(screens5250.menu(self.user))
        if aid == F5:
            return self.show(screens5250.form())
        if aid != ENTER:
            return self._not_here()
        problem = self._check_form(values)
        if problem:
            return self.error(problem)
        self.form_count += 1
        self.transcript.event("form", number=self.form_count, values=values)
        self.show(screens5250.form_accepted(
            "Order %d: %s, %s x %s, price change %s" % (self.form_count, values["name"],
                                                       int(values["quantity"]), values["item"] or "-",
                                                       int(values["price"] or "0"))))

    @staticmethod
    def _check_form(values):
        if not values["name"]:
            return "Customer name is mandatory."
        quantity = values["quantity"].strip()
        if not quantity.isdigit() or int(quantity) == 0:
            return "Quantity must be a number above 0."
        price = values["price"]
        if price and not price.lstrip("-").strip().isdigit():
            return "Price change must be a whole number."
        copies = values["copies"].strip()
        if copies and not copies.isdigit():
            return "Copies must be a number."
        return None

    def _on_attributes(self, aid, values):
        if aid in (ENTER, F3, F12):
            return self.show(screens5250.menu(self.user))
        self._not_here()

    def _on_keys(self, aid, values):
        if aid in (ENTER, F3, F12):
            if self.user:
                return self.show(screens5250.menu(self.user))
            return self.show(screens5250.sign_on(self.link.terminal_type))
        self._not_here()


def serve(link, settings, transcript):
    PracticeApplication(link, settings, transcript).run()
