/*
 * Links three lookups through the controls' object names: a key becomes a control name, and a
 * control name becomes the key shown for it or the gate input its press passes. controlOfKey reads
 * the table as it is now (which bar panel shows, whether the INSERT CREDIT plate shows), so one
 * key can name different controls. keyOfControl and inputOfControl are fixed tables searched in
 * order, and the first matching row wins.
 */
#include "tablekeys.h"

#include "table.h"

namespace dealora {

namespace {

// A row of the shown-key table; both fields point at string literals, so the table needs no
// storage of its own.
struct Binding {
    const char* control;
    const char* key;   // as the tooltip and the help show it
};

// One key per control, as shown; the same letter on the two bars (HALF,
// TAKE) presses the button of the bar that shows.
constexpr Binding Bindings[] = {
    {"Deal", "Enter"},      {"dealx", "Enter"},    {"Im1", "1"},          {"Im2", "2"},         {"Im3", "3"},
    {"Im4", "4"},           {"Im5", "5"},          {"btnbet2", "+"},      {"btnbet1", "-"},     {"btnpay", "P"},
    {"BtnRed", "R"},        {"BtnBlack", "B"},     {"BtnNo", "G"},        {"BtnYes1", "D"},     {"Btn12", "H"},
    {"BtnHalf1", "H"},      {"BtnCash", "T"},      {"BtnCash1", "T"},     {"btntotal", "Ctrl+T"},
    {"btnoptions", "Ctrl+O"}, {"btnabout", "Ctrl+A"}, {"btnhelp", "F1"},  {"btnminimize", "Esc"},
};

// Returns `other` only while Panel4 shows and Panel3 does not. Any other case, including both
// panels hidden, returns the `redBlack` name, so H gives "Btn12" unless Panel4 alone shows.
QString onBar(const Table& t, const char* redBlack, const char* other)
{
    return QString::fromLatin1(t.Panel4->isVisible() && !t.Panel3->isVisible() ? other : redBlack);
}

}  // namespace

QString controlOfKey(const Table& t, int key, Qt::KeyboardModifiers modifiers)
{
    // Shift and keypad bits are masked off, so keypad digits and shifted keys meet the same cases:
    // keypad 3 arrives as Key_3 with KeypadModifier and masks to NoModifier.
    const Qt::KeyboardModifiers mods = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_T: return QStringLiteral("btntotal");
        case Qt::Key_O: return QStringLiteral("btnoptions");
        case Qt::Key_A: return QStringLiteral("btnabout");
        default: return {};
        }
    }
    // Any modifier left after the mask (Alt, Meta, or Ctrl together with another) names no
    // control.
    if (mods != Qt::NoModifier)
        return {};
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // "INSERT CREDIT" takes the presses at Deal's place while it shows.
        return t.dealx->isVisible() ? QStringLiteral("dealx") : QStringLiteral("Deal");
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    // Key_1 to Key_5 are consecutive codes, so key - Key_0 gives the position: Key_4 yields "Im4".
    case Qt::Key_5: return QStringLiteral("Im%1").arg(key - Qt::Key_0);
    case Qt::Key_Plus:
    // Equal also raises the bet, so the plus key acts without Shift on layouts where + is its
    // shifted sign.
    case Qt::Key_Equal:
    case Qt::Key_Up: return QStringLiteral("btnbet2");
    case Qt::Key_Minus:
    case Qt::Key_Down: return QStringLiteral("btnbet1");
    case Qt::Key_P:
    case Qt::Key_Insert: return QStringLiteral("btnpay");
    case Qt::Key_R: return QStringLiteral("BtnRed");
    case Qt::Key_B: return QStringLiteral("BtnBlack");
    case Qt::Key_G: return QStringLiteral("BtnNo");
    case Qt::Key_D: return QStringLiteral("BtnYes1");
    case Qt::Key_H: return onBar(t, "Btn12", "BtnHalf1");
    case Qt::Key_T: return onBar(t, "BtnCash", "BtnCash1");
    default: return {};
    }
}

QString keyOfControl(const QString& control)
{
    // A control missing from Bindings, such as "btnexit" or "Image6", gets an empty string.
    for (const Binding& b : Bindings)
        if (control == QLatin1String(b.control))
            return QString::fromLatin1(b.key);
    return {};
}

std::optional<Input> inputOfControl(const QString& c, bool pickAwaited)
{
    static const struct {
        const char* control;
        Input input;
    } inputs[] = {
        {"Deal", Input::Deal},         {"btnbet1", Input::Bet},     {"btnbet2", Input::Bet},
        {"btnpay", Input::Pay},        {"dealx", Input::Pay},       {"Image6", Input::Showcase},
        {"btntotal", Input::Menu},     {"btnabout", Input::Menu},   {"btnhelp", Input::Menu},
        {"btnoptions", Input::Options}, {"btnexit", Input::Exit},   {"btnClose", Input::Exit},
        {"btnminimize", Input::Window}, {"Imminim", Input::Window}, {"Imwind", Input::Window},
        {"BtnRed", Input::Red},        {"BtnBlack", Input::Black},  {"BtnNo", Input::RandomGuess},
        {"BtnCash", Input::Take},      {"BtnCash1", Input::Take},   {"Btn12", Input::Half},
        {"BtnHalf1", Input::Half},     {"BtnYes1", Input::Go},
    };
    // Hand cards are matched by shape before the table is searched: exactly three characters,
    // "Im", then a digit 1 to 5. The size check keeps "Image6", "Imwind" and "Imminim" for the
    // table.
    if (c.size() == 3 && c.startsWith(QLatin1String("Im")) && c[2] >= QLatin1Char('1') && c[2] <= QLatin1Char('5'))
        return pickAwaited ? Input::Pick : Input::Card;
    for (const auto& i : inputs)
        if (c == QLatin1String(i.control))
            return i.input;
    return std::nullopt;
}

}  // namespace dealora
