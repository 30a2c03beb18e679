#include "bill.h"

namespace gridora {

BillFigures billFigures(int credit, int stakedTotal)
{
    // Both are 0..the money limit, so the differences fit an int.
    if (credit > stakedTotal)
        return {credit - stakedTotal, 0};
    if (credit < stakedTotal)
        return {0, stakedTotal - credit};
    return {};
}

}  // namespace gridora
