"""Reads a message the way a mail reader does (Python's email package) and prints what it
found as JSON: the headers decoded, the text of the body, and each attachment's bytes.

Usage: parse_mail.py MESSAGE_FILE
"""

import base64
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_bytes(f.read(), policy=email.policy.default)

defects = [type(d).__name__ for d in message.defects]
body = message.get_body(preferencelist=("plain",))
attachments = []
for part in message.iter_attachments():
    defects += [type(d).__name__ for d in part.defects]
    attachments.append({
        "filename": part.get_filename(),
        "contentType": part.get_content_type(),
        "data": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
    })
print(json.dumps({
    "headers": [[name, str(value)] for name, value in message.items()],
    "contentType": message.get_content_type(),
    "body": body.get_content() if body is not None else None,
    "attachments": attachments,
    "defects": defects,
}))
