"""Deployment settings that the generated files name as ${name} placeholders.

The client fills them when it loads a list; the defaults point at the practice service
on loopback. assets/README.md lists them.
"""

PLACEHOLDERS = {
    "gameHost": "127.0.0.1",
    "gamePort": "17401",
    "game2Host": "127.0.0.1",
    "game2Port": "17402",
    "webBase": "http://127.0.0.1:17400/",
    "statisticsSecret": "",
    "signingSecret": "mzw-practice-key",
    "regKey": "mzw-register-key",
    "pushBindKey": "0f1e2d3c4b5a6978",
}


def ref(name):
    if name not in PLACEHOLDERS:
        raise KeyError(f"unknown setting {name}")
    return "${" + name + "}"


def web(path):
    """An address under the web base."""
    return ref("webBase") + path
