"""The default secrets must agree between the lists, the client and the practice service.

A signature made with one key and checked with another fails every signed request, so
the three places that hold the defaults are compared here.
"""
import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "assets"))

from config.settings import PLACEHOLDERS  # noqa: E402


def constants(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as source:
        return dict(re.findall(r'constexpr const char\* (k\w+) = "([^"]*)"', source.read()))


class SharedSecretsTest(unittest.TestCase):
    def test_defaults_agree(self):
        client = constants("desktop/Startup.h")
        service = constants("practice/src/web/Secrets.h")
        pairs = {
            "signingSecret": (client["kDefaultSigningSecret"], service["kDefaultSigningSecret"]),
            "regKey": (client["kDefaultRegKey"], service["kDefaultRegistrationKey"]),
            "pushBindKey": (client["kDefaultPushBindKey"], service["kDefaultPushBindingKey"]),
        }
        for name, (in_client, in_service) in pairs.items():
            self.assertEqual(PLACEHOLDERS[name], in_client, name)
            self.assertEqual(PLACEHOLDERS[name], in_service, name)
        self.assertEqual(len(PLACEHOLDERS["signingSecret"]), 16)
        self.assertRegex(PLACEHOLDERS["pushBindKey"], r"^[0-9a-f]{16}$")


if __name__ == "__main__":
    unittest.main()
