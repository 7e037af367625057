"""The structured log of the practice host: one JSON object a line, written as events happen.

Every line has "time", "service", "conn" (the connection number) and "event". Inbound 3270
records are "inbound" lines with the AID, the cursor and the field values; values of hidden
fields are masked before they reach this file. Tests read it to see what the host received.
"""

import json
import threading
import time

MASK = "********"


class Transcript:
    """The log file shared by all connections; without a path it writes nothing."""

    def __init__(self, path):
        self._file = open(path, "a", encoding="utf-8") if path else None
        self._lock = threading.Lock()
        self._next_id = 0

    def connection(self, service):
        with self._lock:
            self._next_id += 1
            return ConnectionTranscript(self, service, self._next_id)

    def write(self, record):
        line = json.dumps(record, ensure_ascii=False)
        with self._lock:
            if self._file is None:
                return
            self._file.write(line + "\n")
            self._file.flush()

    def close(self):
        with self._lock:
            if self._file:
                self._file.close()
                self._file = None


class ConnectionTranscript:
    """The log as one connection writes it."""

    def __init__(self, transcript, service, conn_id):
        self._transcript = transcript
        self.service = service
        self.conn_id = conn_id

    def event(self, name, /, **fields):
        record = {"time": round(time.time(), 3), "service": self.service, "conn": self.conn_id, "event": name}
        record.update(fields)
        self._transcript.write(record)


def masked(value):
    """What the log shows of a hidden field: whether it was empty, never its text or length."""
    return MASK if value else ""
