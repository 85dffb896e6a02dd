#pragma once

#include <string>
#include <vector>

// Stands in for what the lobby's buttons open in windows that are not built
// yet (shop, game shop, exchange, bag, settings, help, feedback,
// gift centre, relief query, activities, promotion, share, notices and the
// quick-pay, share and casino loads after login): each asked-for action is
// logged and remembered by name, in order.
namespace pending {

void lobbyAction(const std::string& name);
const std::vector<std::string>& lobbyActions();
void clearLobbyActions();
// Whether the money shop offers a pay channel; the shop is not built yet.
bool shopHasPayChannel();

}  // namespace pending
