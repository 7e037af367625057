"""A pyftpdlib server on loopback for the FTP tests: serves ROOT to user "tester", active mode only,
and prints the port it listens on."""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(level=logging.ERROR)
root = sys.argv[1]
authorizer = DummyAuthorizer()
authorizer.add_user("tester", "secret pw", root, perm="elradfmwMT")
FTPHandler.authorizer = authorizer
FTPHandler.permit_foreign_addresses = False
FTPHandler.banner = "pyftpdlib ready."
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
