/*
 * Templates that copy game state into replies, or read lists out of requests, for message classes
 * that share field names but no type that declares them. Any message with the right setters will
 * do, and one that lacks them fails to compile. The figures are worked out here from the character
 * or the sword, so that replies of different kinds agree.
 */
#pragma once

#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/Rules/Swords.h"
#include "StandIn/Server/Rules/Text.h"

#include <algorithm>
#include <span>

/// Groups of fields that several messages have alike.
namespace standin {

template <class Reply>
void writeExperience(Reply& reply, const Character& character)
{
    const int level = levelOf(character);
    reply.set_level(level);
    // The character stores its experience as a running total, while the client shows progress
    // within the level. With 120 in total, at a level reached with 100, this sends 20.
    reply.set_exp_now(character.exp - expToReach(level));
    reply.set_exp_need(expWithin(level));
    reply.set_total_hp(totalHpOf(character));
    reply.set_default_power(powerOf(character));
    // Messages differ in what they call the total. The condition depends on Reply, so the branch
    // that does not fit is never compiled.
    if constexpr (requires { reply.set_exp_total(0); })
        reply.set_exp_total(character.exp);
    else
        reply.set_exp(character.exp);
}

/// From these the client works out its countdowns.
template <class Reply>
void writeTimes(Reply& reply, const Character& character, Time now)
{
    reply.set_server_time(formatTime(now));
    reply.set_ticket_use_time(formatTime(character.ticketUsedAt));
    reply.set_recovery_use_time(formatTime(character.recoveryUsedAt));
}

template <class Options>
void writeOption(Options& options, SwordOption option)
{
    // No option means no entry at all, so the list stays empty.
    if (option.kind == OptionKind::None)
        return;
    auto* entry = options.Add();
    entry->set_attribute(static_cast<int>(option.kind));
    entry->set_value(option.value);
}

template <class Reply>
void writeSword(Reply& reply, const Item& sword)
{
    const SwordFigures& figures = figuresOf(sword.id);
    reply.set_uid(sword.uid);
    reply.set_item_id(sword.id);
    reply.set_plus(sword.plus);
    reply.set_delay(figures.delayMs);
    reply.set_power_min(figures.powerMin);
    reply.set_power_max(figures.powerMax);
    reply.set_socket_total(figures.sockets);
    // The size is cast so that the subtraction is done in signed numbers. A sword with 3 sockets
    // and 1 jewel has 2 left.
    reply.set_socket_remain(figures.sockets - static_cast<int>(sword.jewels.size()));
    for (ITEM_ID jewel : sword.jewels)
        reply.add_socket_items()->set_jewelry_item_id(jewel);
    // The default option comes with the kind of sword, the random one with this very item, hence
    // two lists.
    writeOption(*reply.mutable_options_default(), figures.option);
    writeOption(*reply.mutable_options_random(), sword.option);
}

template <class Entries>
void writeItemCounts(Entries& entries, std::span<const ItemCount> goods)
{
    for (const auto& [id, count] : goods) {
        auto* entry = entries.Add();
        entry->set_item_id(id);
        entry->set_count(count);
    }
}

template <class Entries>
void writeItemIds(Entries& entries, const std::vector<ITEM_ID>& ids)
{
    for (ITEM_ID id : ids)
        entries.Add()->set_item_id(id);
}

template <class Entries>
std::vector<ItemCount> readItemCounts(const Entries& entries)
{
    std::vector<ItemCount> goods;
    for (const auto& entry : entries)
        goods.push_back({entry.item_id(), entry.count()});
    return goods;
}

/// Both ends belong to the page, and may lie outside the list.
template <class Request, class Element>
std::span<const Element> pageOf(const Request& request, const std::vector<Element>& list)
{
    // Clamping to 0 and the size keeps both ends inside the list. The end is inclusive, so 1 is
    // added, in 64 bits because the largest int would overflow. For 10 elements, 8 to 20 gives the
    // last two; 5 to 2 would end at 3, which max lifts to 5, an empty page.
    const auto within = [&](std::int64_t index) { return std::clamp<std::int64_t>(index, 0, std::ssize(list)); };
    const auto begin = within(request.index_start());
    // The span only points into the list, which must outlive it and stay unchanged meanwhile.
    return {list.begin() + begin, list.begin() + std::max(begin, within(request.index_end() + std::int64_t{1}))};
}

} // namespace standin
