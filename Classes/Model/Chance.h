#pragma once

#include <cstdint>
#include <functional>

/// Every roll of the client is drawn here.
namespace chance {

/// A number from 0 to `sides` - 1, each as likely as the others; 0 if there are no sides.
int roll(int sides);

/// Gives the outcome of a roll with that many sides. It is taken modulo `sides`.
using Source = std::function<std::uint32_t(int sides)>;

/// Replaces the generator, which by default is seeded by the system. An empty source restores it.
void setSource(Source source);

} // namespace chance
