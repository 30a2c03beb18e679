/*
 * Builds core::Question values from the game's texts, with true as the third field when the
 * caption is "Warning", and holds the replaced asker pointer.
 */
#include "questionview.h"

namespace dealora {

namespace {
core::Asker* replaced = nullptr;
}

core::Question question(Question question)
{
    const QString caption = QString::fromLatin1(questionCaption(question));
    return {caption, QString::fromLatin1(questionText(question)), caption == QLatin1String("Warning")};
}

core::Asker* replacedAsker() { return replaced; }
void replaceAsker(core::Asker* asker) { replaced = asker; }

}  // namespace dealora
