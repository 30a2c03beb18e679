/*
 * Builds Pays values from a variant's core pay rows. payingRows keeps the rows whose combination
 * is set and numbers them 1..10, and ofGame and fromList then fill perClass at those row numbers,
 * from the game's own multipliers or from a caller's list given in the same top-first order.
 */
#include "pays.h"

namespace dealora {

std::vector<int> Pays::payingRows(core::Variant variant)
{
    std::vector<int> rows;
    const auto& table = core::payRows(variant);
    // Row i is class i + 1, because class 0 is reserved for no win.
    for (int i = 0; i < 10; ++i)
        if (table[i].combination)
            rows.push_back(i + 1);
    return rows;
}

Pays Pays::ofGame(core::Variant variant)
{
    Pays pays;
    pays.variant = variant;
    const auto& table = core::payRows(variant);
    for (int row : payingRows(variant))
        pays.perClass[row] = table[row - 1].multiplier;
    return pays;
}

std::optional<Pays> Pays::fromList(core::Variant variant, const std::vector<std::int64_t>& multipliers)
{
    const std::vector<int> rows = payingRows(variant);
    if (multipliers.size() != rows.size())
        return std::nullopt;
    Pays pays;
    pays.variant = variant;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A single bad multiplier rejects the whole list, so no half-filled Pays is ever returned.
        if (multipliers[i] < 0 || multipliers[i] > MaxMultiplier)
            return std::nullopt;
        pays.perClass[rows[i]] = multipliers[i];
    }
    return pays;
}

std::string Pays::className(core::Variant variant, int finalClass)
{
    // Class 0 and any class outside 1..10 read as no win.
    if (finalClass <= 0 || finalClass > 10)
        return "No win";
    return core::payRows(variant)[finalClass - 1].caption;
}

}  // namespace dealora
