/*
 * Judges a typed answer: the trimmed text is compared with the expected number, and a full star
 * row then outranks that verdict. Nothing here keeps state, and antwortRichtig leaves the trimming
 * to its caller.
 */
#include "exercise/Antwort.h"

#include "ui/Numbers.h"

namespace exercise {

void LeerzeichenEntfernen(QString& text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text.remove(0, 1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
}

bool nurZiffern(const QString& text)
{
    bool richtig = !text.isEmpty();
    for (const QChar c : text)
        richtig = richtig && c.unicode() >= u'0' && c.unicode() <= u'9';
    return richtig;
}

bool antwortRichtig(const QString& getrimmt, std::int32_t ergebnis)
{
    // The digit test comes first, so "-7" fails here before parseInteger sees it.
    if (!nurZiffern(getrimmt))
        return false;
    const auto wert = ui::parseInteger(getrimmt);
    return wert && *wert == ergebnis;
}

Ausgang ausgang(qsizetype sterne, bool richtig)
{
    if (sterne >= volleSternReihe)
        return Ausgang::Zeitablauf;
    return richtig ? Ausgang::Richtig : Ausgang::Falsch;
}

} // namespace exercise
