// Stands in for the platform logins of the login window until they are
// built: each logs that the host's answer arrived and does nothing more.
#include "AppFrame/login/WLogin.h"
#include "Platform/core/Log.h"

void WLogin::on360Login() { platform::Log::write("360 login answer received; platform logins are not built yet"); }

void WLogin::onBaiduLogin() { platform::Log::write("Baidu login answer received; platform logins are not built yet"); }

void WLogin::onQifanLogin() { platform::Log::write("Qifan login answer received; platform logins are not built yet"); }

void WLogin::onAndGameLogin() {
  platform::Log::write("AndGame login answer received; platform logins are not built yet");
}
