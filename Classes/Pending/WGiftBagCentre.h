#pragma once

// Stands in for the gift centre until it is built: the game its recommend
// item points the more-games window at (-1 for none).
namespace pending {

int& giftCentreRecommendedGame();

}  // namespace pending
