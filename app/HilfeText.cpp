// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/HilfeText.h"

namespace app {

QString hilfeText()
{
    return QStringLiteral(R"hilfe(Der "Haldenauer Zahlomat" ist ein einfaches 
Morvex-Programm zum Üben der Grundrechenarten.

Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.

Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.

Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.

Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.

Nach diesen Einstellungen startest du die Aufgaben mit dem Knopf
"neue Aufgabe" oder einfach mit der Eingabetaste.

Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.

Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.

Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern auch
von der Größe der Zahlen, die gerade vorkommen: Für große Zahlen
bleibt mehr Zeit als für kleine.

Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf "Check".

Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.

Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf "neue Aufgabe"
oder mit der Eingabetaste die nächste Aufgabe.

Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.

Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und jede
abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile rund um das
Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer "gibt auf".

Statt der mitgelieferten Fotos kannst du auch eigene Fotos im
JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie müssen
nur unter Namen der Form *.jpg in dem Ordner gespeichert sein,
in dem auch das Programm steht.

Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.

----

Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach für
Kinder geschrieben, die gern rechnen, und für alle, die es noch
lernen wollen. Vielen Dank an alle, die Fotos, Ideen und Geduld
beigesteuert haben.

Das Programm darf für nichtkommerzielle Zwecke frei kopiert und
weitergegeben werden. Eine gewerbliche Nutzung oder ein Verkauf
ist ohne Zustimmung der Autoren nicht erlaubt.

Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf "Hilfe" wieder schließen.

Viel Spaß beim Rechnen!

)hilfe");
}

} // namespace app
