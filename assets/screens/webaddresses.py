"""Addresses of the web services that the layout lists name, and the registration key.

Each format is filled by its window in the order its fields are sent; the practice
service answers every one of them under the web base (assets/README.md). The windows
that lay out these sections add their controls beside these values.
"""
from config.settings import ref, web

# Filled with the account id, push id, gold, silver, channel, game id, build, time, digest.
PUSH_BIND = "push/bind?id=%u&regid=%s&gold=%d&silver=%d&channel=%s&game=%d&build=%d&ts=%u&auth=%s"
# Filled with account, nickname, password, e-mail, sex, platform, promoter, channel,
# device id, build, game id, id type, phone, referrer, digest.
REGISTER = ("register?account=%s&nickname=%s&password=%s&email=%s&sex=%d&platform=%d&promoter=%s"
            "&channel=%s&mac=%s&build=%d&game=%d&idtype=%d&phone=%s&referrer=%d&auth=%s")
# Filled with the kind, account id, device id, game id, platform, nonce, gold, love, digest.
SHARE_AWARD = "share/award?kind=%d&id=%d&mac=%s&game=%d&platform=%d&nonce=%s&gold=%d&love=%d&auth=%s"
PASSWORD_BY_DEVICE = "password/device?kind=%d&account=%s&mac=%s&platform=%d&auth=%s"
PASSWORD_BY_PHONE = "password/phone?kind=%d&account=%s&phone=%s&platform=%d&auth=%s"
BIND_PHONE = "phone/bind?kind=%s&account=%s&phone=%s&auth=%s"
PHONE_CODE = "phone/code?kind=%d&account=%s&phone=%s&platform=%d&auth=%s"
BIND_WITH_CODE = "phone/bindcode?kind=%d&id=%d&platform=%d&code=%s&phone=%s&nonce=%s&auth=%s"


def declare(ui):
    login = ui.section("Login")
    home = login.section("Home")
    home.value("getpswdURL", web("password"))
    home.value("pushBindUrl", web(PUSH_BIND))
    home.value("shareAwardUrl", web(SHARE_AWARD))
    register = login.section("wRegister")
    register.value("regUrl", web(REGISTER))
    register.value("regKey", ref("regKey"))
    find = login.section("wFindPwd")
    find.value("urldevice", web(PASSWORD_BY_DEVICE))
    find.value("urlphone", web(PASSWORD_BY_PHONE))
    ui.section("CommonBox").section("wBindMobile").value("url", web(BIND_PHONE))
    bind_phone = ui.section("hall").section("wBindPhone")
    bind_phone.value("authcodeurl", web(PHONE_CODE))
    bind_phone.value("url", web(BIND_WITH_CODE))
