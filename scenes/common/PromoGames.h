// scenes/common/PromoGames.h
// How the studio's other games are named from their store links: the package after "id=", and a
// title made of its last part ("com.example.truckpark" reads "Truckpark").
#pragma once

#include <string>

namespace scenes {

std::string packageOf(const std::string& link);
std::string gameTitle(const std::string& package);

}  // namespace scenes
