// Game paths to host paths. The game spells its files as it always has, with backslashes and
// in whatever letter case its authors used ("Org\Wave100.dat"); on this host folders are
// separated by slashes and names are case-sensitive.
#pragma once

#include <string>
#include <string_view>

// Backslashes become slashes. When that path does not exist, each missing component is looked
// up in its folder ignoring ASCII letter case, so data made on a case-insensitive system still
// loads; components that match nothing are kept as written (a file about to be created).
std::string nativeGamePath(std::string_view gamePath);
