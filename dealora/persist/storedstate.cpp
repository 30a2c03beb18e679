/*
 * Turns stored values into the table's start values and options, and writes options and closing
 * values back, all through ValueStore. Reads floor negative counters at zero and map stored codes
 * onto choices and picture indexes. The closing step handles four statistics groups in order
 * (wins, credit, Red-Black, Big-Small). It saves each group whose box is ticked; for any other
 * group it asks resetGroup, then zeroes the group or re-ticks its box and saves it. The screen
 * mode, bonus meters and jackpot are written after the groups in every case.
 */
#include "storedstate.h"

#include "core/rules/money.h"

#include <algorithm>

namespace dealora {

namespace {

// A damaged negative value reads as 0.
int nonNegative(const ValueStore& store, const StoredKey& key) { return std::max(0, store.read(key)); }

// stored + this run's count, at most the largest amount the store holds.
void addTo(ValueStore& store, const StoredKey& key, int count)
{
    // A negative count adds nothing; the sum goes through addMoney so it stays within what the
    // store holds.
    store.write(key, core::addMoney(nonNegative(store, key), std::max(0, count)));
}

}  // namespace

StartValues readStartValues(const ValueStore& store)
{
    StartValues v;
    // Any stored value other than 1 means the window, mode 0.
    v.ScreenMode = store.read(stored::Screen) == 1 ? 1 : 0;
    for (std::size_t i = 0; i < v.Wins.size(); ++i)
        v.Wins[i] = nonNegative(store, stored::Wins[i]);
    v.Deals = nonNegative(store, stored::Deals);
    v.Staked = nonNegative(store, stored::Staked);
    v.Taken = nonNegative(store, stored::Taken);
    for (std::size_t i = 0; i < v.BonusSlots.size(); ++i)
        v.BonusSlots[i] = nonNegative(store, stored::Bonus[i]);
    v.Jackpot = nonNegative(store, stored::Jackpot);
    // The stored count of runs plus one is this run's number.
    v.RunNumber = core::addMoney(nonNegative(store, stored::RunNumber), 1);
    return v;
}

Options readOptions(const ValueStore& store, Options options)
{
    options.DoubleUp = doubleUpOf(store.read(stored::DoubleUp));
    // backIndexOf gives 53..57, so this is 1..5: stored 4 gives 56, then 4; stored 0, 1 or 9 gives
    // 53, then 1.
    options.CardBack = backIndexOf(store.read(stored::CardBack)) - 52;
    const int pack = store.read(stored::Pack);
    // 0, the default when the key is missing, and 2 both mean the internal pack.
    options.InternalPack = pack == 0 || pack == 2;
    options.OfferAnotherGame = store.read(stored::OfferAnotherGame) == 1;
    options.Trainer = store.read(stored::Trainer) == 1;
    options.Volume = std::clamp(store.read(stored::Volume), 0, 100);
    // A deck chosen last time plays in place of a pack; an id no deck could
    // have (too long, a line break) reads as none.
    options.Deck = store.readText(stored::Deck).value_or(std::string());
    if (options.Deck.size() > MaxDeckId || options.Deck.find_first_of("\r\n") != std::string::npos)
        options.Deck.clear();
    // A deck overrides the pack, whatever "2" holds.
    if (!options.Deck.empty())
        options.InternalPack = false;
    return options;
}

void writeOptions(ValueStore& store, const Options& options)
{
    // None writes nothing, so the stored choice from before stays.
    switch (options.DoubleUp) {
    case DoubleUpChoice::RedBlack: store.write(stored::DoubleUp, 1); break;
    case DoubleUpChoice::BigSmall: store.write(stored::DoubleUp, 2); break;
    case DoubleUpChoice::RussianRoulette: store.write(stored::DoubleUp, 3); break;
    case DoubleUpChoice::Random: store.write(stored::DoubleUp, 4); break;
    case DoubleUpChoice::None: break;
    }
    // Only the internal pack writes the key; any other choice leaves the stored value as it was.
    if (options.InternalPack)
        store.write(stored::Pack, 2);
    // Only a player who chose a deck once has the key; another choice
    // clears it.
    const std::string deck = options.InternalPack ? std::string() : options.Deck;
    // With the internal pack an empty id is written over a stored deck, which readOptions then
    // reads as no deck.
    if (!deck.empty() || store.readText(stored::Deck))
        store.writeText(stored::Deck, deck);
    store.write(stored::CardBack, std::clamp(options.CardBack, 1, 5));
    store.write(stored::OfferAnotherGame, options.OfferAnotherGame ? 1 : 0);
    store.write(stored::Trainer, options.Trainer ? 1 : 0);
    store.write(stored::Volume, std::clamp(options.Volume, 0, 100));
}

// For example 3 gives 55, and 0, 1, 6 or -2 give 53.
int backIndexOf(int storedBack) { return storedBack >= 2 && storedBack <= 5 ? 52 + storedBack : 53; }

DoubleUpChoice doubleUpOf(int stored)
{
    switch (stored) {
    case 2: return DoubleUpChoice::BigSmall;
    case 3: return DoubleUpChoice::RussianRoulette;
    case 4: return DoubleUpChoice::Random;
    default: return DoubleUpChoice::RedBlack;
    }
}

int advantageOf(int staked, int taken) { return core::takeMoney(staked, taken); }

// The same helper with the arguments swapped, so loss is the difference taken the other way round.
int lossOf(int staked, int taken) { return advantageOf(taken, staked); }

void writeCloseValues(ValueStore& store, const CloseValues& v, Options& options,
                      const std::function<bool(StatisticsGroup)>& resetGroup)
{
    // True: the group is saved; false: it was reset to zero.
    auto saved = [&](StatisticsGroup group) {
        // The lambda writes into options, so a declined reset re-ticks the box the caller sees
        // afterwards.
        bool& box = options.SaveStatistics[static_cast<std::size_t>(group)];
        if (box)
            return true;
        // Without a resetGroup callback nothing is reset and the group is saved.
        if (resetGroup && resetGroup(group))
            return false;
        box = true;
        return true;
    };

    // Win and deal counters are written whole, since they were read at start and grown; credit and
    // the card games instead add this run's figures to the stored ones.
    if (saved(StatisticsGroup::Wins)) {
        for (std::size_t i = 0; i < v.Wins.size(); ++i)
            store.write(stored::Wins[i], std::max(0, v.Wins[i]));
        store.write(stored::Deals, std::max(0, v.Deals));
    } else {
        for (const StoredKey& key : stored::Wins)
            store.write(key, 0);
        store.write(stored::Deals, 0);
    }

    if (saved(StatisticsGroup::Credit)) {
        const int staked = core::addMoney(nonNegative(store, stored::Staked), std::max(0, v.ValidStaked));
        const int taken = core::addMoney(nonNegative(store, stored::Taken), std::max(0, v.ValidTaken));
        store.write(stored::Staked, staked);
        store.write(stored::Taken, taken);
        // Advantage and loss come from the new totals so they always match the stored staked and
        // taken.
        store.write(stored::Advantage, advantageOf(staked, taken));
        store.write(stored::Loss, lossOf(staked, taken));
    } else {
        for (const StoredKey& key : {stored::Loss, stored::Advantage, stored::Staked, stored::Taken})
            store.write(key, 0);
    }

    // Attempts and victories add this run's counts to the stored totals, capped by addTo.
    if (saved(StatisticsGroup::RedBlack)) {
        addTo(store, stored::RedBlackAttempts, v.RedBlackAttempts);
        addTo(store, stored::RedBlackVictories, v.RedBlackVictories);
    } else {
        store.write(stored::RedBlackAttempts, 0);
        store.write(stored::RedBlackVictories, 0);
    }

    if (saved(StatisticsGroup::BigSmall)) {
        addTo(store, stored::BigSmallAttempts, v.BigSmallAttempts);
        addTo(store, stored::BigSmallVictories, v.BigSmallVictories);
    } else {
        store.write(stored::BigSmallAttempts, 0);
        store.write(stored::BigSmallVictories, 0);
    }

    // Without "Store view options" the next run starts full screen.
    store.write(stored::Screen, options.StoreViewOptions ? v.ScreenMode : 1);
    // The meters and jackpot are written whatever the groups decided, negatives as 0.
    for (std::size_t i = 0; i < v.BonusSlots.size(); ++i)
        store.write(stored::Bonus[i], std::max(0, v.BonusSlots[i]));
    store.write(stored::Jackpot, std::max(0, v.PersistedJackpot));
}

}  // namespace dealora
