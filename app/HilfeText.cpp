// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/HilfeText.h"

#include <QCoreApplication>
#include <QStringList>

namespace app {

// One message per paragraph, so that a translator sees the text's structure;
// each line of every language fits HilfeM's 457 px in Times New Roman 16 px
// bold without wrapping.
QString hilfeText()
{
    //: The help text, paragraph by paragraph: every line at most 457 px in Times New Roman
    //: 16 px bold (about 60 characters), the lines ending where the text breaks them. Button
    //: captions in quotes exactly as translated in context Window.
    const QStringList paragraphs = {
        QCoreApplication::translate("Help",
                                    "Der \"Haldenauer Zahlomat\" ist ein einfaches \n"
                                    "Morvex-Programm zum Üben der Grundrechenarten."),
        //: Help, paragraph 2 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf\n"
                                    "dreierlei Weise beeinflussen, was danach kommt. Die Zahlen\n"
                                    "änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten."),
        //: Help, paragraph 3 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs\n"
                                    "eingeben. Deutlich größere Zahlen kommen dann in keiner der\n"
                                    "folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.\n"
                                    "Die minimale Obergrenze ist 10, die maximale 9999.\n"
                                    "Bei einer ungültigen Eingabe setzt das Programm die Obergrenze\n"
                                    "von selbst auf 200."),
        //: Help, paragraph 4 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine\n"
                                    "Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich\n"
                                    "wildes Rechentempo. Bei einer ungültigen Eingabe setzt das\n"
                                    "Programm das Tempo auf 0.\n"
                                    "Vorgabe ist 2."),
        //: Help, paragraph 5 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Drittens kreuzt du an, welche der Rechenarten +, -, * und :\n"
                                    "vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen\n"
                                    "entfernst, kreuzt das Programm die Addition von selbst wieder an."),
        //: Help, paragraph 6 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Nach diesen Einstellungen startest du die Aufgaben mit dem\n"
                                    "Knopf \"neue Aufgabe\" oder einfach mit der Eingabetaste."),
        //: Help, paragraph 7 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Dann verschwindet das orange Auswahlfenster, und eine neue\n"
                                    "Anordnung mit einer Rechenaufgabe in einem blauen Fenster\n"
                                    "erscheint."),
        //: Help, paragraph 8 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.\n"
                                    "Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster\n"
                                    "aufgebaut wird."),
        //: Help, paragraph 9 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern\n"
                                    "auch von der Größe der Zahlen, die gerade vorkommen: Für\n"
                                    "große Zahlen bleibt mehr Zeit als für kleine."),
        //: Help, paragraph 10 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das\n"
                                    "weiße Eingabefeld darunter ein und drückst danach wieder die\n"
                                    "Eingabetaste oder klickst auf den Knopf \"Check\"."),
        //: Help, paragraph 11 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Der Computer prüft dann das Ergebnis und bestätigt oder\n"
                                    "verwirft es im Fenster rechts neben der Eingabe."),
        //: Help, paragraph 12 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im\n"
                                    "Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem\n"
                                    "richtigen Ergebnis bekommst du mit dem Knopf \"neue Aufgabe\"\n"
                                    "oder mit der Eingabetaste die nächste Aufgabe."),
        //: Help, paragraph 13 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und\n"
                                    "die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also\n"
                                    "gleich noch einmal mit derselben Aufgabe versuchen."),
        //: Help, paragraph 14 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der\n"
                                    "Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und\n"
                                    "jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile\n"
                                    "rund um das Aufgabenfenster zu sehen sind, wird das\n"
                                    "ganze Bild angezeigt und der Computer \"gibt auf\"."),
        //: Help, paragraph 15 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Statt der mitgelieferten Fotos kannst du auch eigene Fotos\n"
                                    "im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie\n"
                                    "müssen nur unter Namen der Form *.jpg in dem Ordner\n"
                                    "gespeichert sein, in dem auch das Programm steht."),
        //: Help, paragraph 16 of 16 on how to play; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt\n"
                                    "liegen, die in einer einzigen Zeile einen Titel für dieses Foto\n"
                                    "enthält. Der Titel wird kurz vor dem Ende des Programms rechts\n"
                                    "unten angezeigt."),
        QStringLiteral("----"),
        //: Help, closing part 1 of 4, after the line "----"; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach\n"
                                    "für Kinder geschrieben, die gern rechnen, und für alle, die es\n"
                                    "noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und\n"
                                    "Geduld beigesteuert haben."),
        //: Help, closing part 2 of 4, after the line "----"; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Das Programm darf für nichtkommerzielle Zwecke frei kopiert\n"
                                    "und weitergegeben werden. Eine gewerbliche Nutzung oder ein\n"
                                    "Verkauf ist ohne Zustimmung der Autoren nicht erlaubt."),
        //: Help, closing part 3 of 4, after the line "----"; lines at most 457 px.
        QCoreApplication::translate("Help",
                                    "Dieser Hilfetext lässt sich mit einem Klick auf den Text oder\n"
                                    "auf den Knopf \"Hilfe\" wieder schließen."),
        //: Help, closing part 4 of 4, after the line "----"; lines at most 457 px.
        QCoreApplication::translate("Help", "Viel Spaß beim Rechnen!"),
    };
    return paragraphs.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n");
}

} // namespace app
