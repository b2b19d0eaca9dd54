"""An SMTP server on 127.0.0.1 for the tests of sending e-mail.

Usage: smtp_test_server.py implicit|starttls CERT KEY USER SPOOL [DELAY_MS]
The password comes as the first line on standard input, so that it shows in no process list.
Every accepted message is written to SPOOL as a JSON file; the port is printed once the server
listens. With DELAY_MS each message is answered only that many milliseconds after it arrived,
as a slow server would, so that senders overlap.
"""

import asyncio
import base64
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Spool:
    def __init__(self, folder, delay_ms):
        self.folder = folder
        self.delay = delay_ms / 1000.0
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        if self.delay:
            await asyncio.sleep(self.delay)
        self.count += 1
        login = session.login_data or b""
        record = {
            "mailFrom": envelope.mail_from,
            "recipients": list(envelope.rcpt_tos),
            "login": login.decode("utf-8", "replace"),
            "message": base64.b64encode(envelope.original_content).decode("ascii"),
        }
        # Written under another name first, so that the tests never read half a file.
        name = os.path.join(self.folder, "%06d.json" % self.count)
        with open(name + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out)
        os.replace(name + ".part", name)
        return "250 Message accepted"


def main():
    mode, cert, key, user, spool = sys.argv[1:6]
    delay_ms = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    password = sys.stdin.readline().rstrip("\n")

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == user.encode("utf-8")
              and auth_data.password == password.encode("utf-8"))
        # handled=False lets aiosmtpd answer a refused login itself ("535").
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    implicit = mode == "implicit"
    handler = Spool(spool, delay_ms)

    def factory():
        return SMTP(
            handler,
            hostname="localhost",
            authenticator=authenticator,
            auth_required=True,
            # With implicit TLS the whole connection is encrypted, but aiosmtpd only counts
            # STARTTLS as TLS when deciding whether to offer AUTH.
            auth_require_tls=not implicit,
            tls_context=None if implicit else context,
            require_starttls=not implicit,
        )

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(factory, host="127.0.0.1", port=0, ssl=context if implicit else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
