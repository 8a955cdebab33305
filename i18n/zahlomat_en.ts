<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zuerst den Ordner mit Fotos in einem Dialog wählen.</source>
        <extracomment>--choose-folder in --help.</extracomment>
        <translation>First opens a dialog to choose the folder of photos.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: %1 (mit oder ohne Region).</source>
        <extracomment>--language in --help: %1 lists the codes Zahlomat speaks. CODE is the value&apos;s name.</extracomment>
        <translation>The game&apos;s language: %1 (with or without a region).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <extracomment>The argument&apos;s name in --help and in the error &quot;nur ein ORDNER ...&quot;.</extracomment>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Der Ordner mit den Fotos, mit denen gespielt wird.</source>
        <translation>The folder of photos to play with.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht öffnen: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>cannot open the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>In den Ordner &quot;%1&quot; lässt sich nicht wechseln: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>cannot enter the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner</source>
        <extracomment>A command-line error: %1 is what was given as the folder.</extracomment>
        <translation>&quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>nur ein ORDNER kann angegeben werden (siehe --help)</source>
        <extracomment>A command-line error. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>only one FOLDER can be given (see --help)</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (bekannt sind %2)</source>
        <extracomment>A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.</extracomment>
        <translation>unknown language &quot;%1&quot; (known languages: %2)</translation>
    </message>
    <message>
        <source>Ordner mit Fotos wählen</source>
        <extracomment>The title of the folder dialog that --choose-folder opens.</extracomment>
        <translation>Choose the folder of photos</translation>
    </message>
    <message>
        <source>Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück
eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,
ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der
aktuelle Ordner.</source>
        <extracomment>The description in --help: lines of at most 79 characters. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>Zahlomat: an arithmetic trainer for children. Every right answer uncovers a
piece of a photo from the folder the game plays in: its *.jpg photos, their
*.txt titles and the logos quox.bmp and quoxx.bmp. Without FOLDER, that is the
current folder.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Typ(en): %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each between blanks (&quot; + - &quot;).</extracomment>
        <translation>Operations: %1</translation>
    </message>
    <message>
        <source>·</source>
        <extracomment>The multiplication sign of the tasks, as this language&apos;s primary schools write it (German &quot;·&quot;, English &quot;×&quot;). The check box &quot;(Multiplikation)&quot; gets it at start.</extracomment>
        <translatorcomment>English primary schools (UK and US worksheets) write 6 × 4.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>The division sign of the tasks, as this language&apos;s primary schools write it (German &quot;:&quot;, English &quot;÷&quot;). The check box &quot;: (Division)&quot; begins with it too.</extracomment>
        <translatorcomment>English primary schools write 24 ÷ 6.</translatorcomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>LTR</source>
        <extracomment>How this language&apos;s primary schools write a task: &quot;LTR&quot; with its first number at the left (42 - 17 = ), &quot;RTL&quot; with it at the right, read from the right. Only these two values.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Der &quot;Haldenauer Zahlomat&quot; ist ein einfaches 
Morvex-Programm zum Üben der Grundrechenarten.</source>
        <extracomment>The help text, paragraph by paragraph: every line at most 457 px in Times New Roman 16 px bold (about 60 characters), the lines ending where the text breaks them. Button captions in quotes exactly as translated in context Window.</extracomment>
        <translation>The &quot;Haldenau Zahlomat&quot; is a simple Morvex program
for practising the four operations: +, -, × and ÷.</translation>
    </message>
    <message>
        <source>Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.</source>
        <extracomment>Help, paragraph 2 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>At the start you see an orange window. There are three
things in it that you can set for the game. You change
the numbers with the little arrows or with the arrow keys.</translation>
    </message>
    <message>
        <source>Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.</source>
        <extracomment>Help, paragraph 3 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>First, you can choose about how big the numbers may be.
Numbers much bigger than that will not come up in any of
the questions that follow, not even as answers. At the start
it is 200. You can choose any number from 10 up to 9999.
If you type in something that is not allowed, the program
puts it back to 200 by itself.</translation>
    </message>
    <message>
        <source>Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.</source>
        <extracomment>Help, paragraph 4 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Second, you can set a speed. 0 means no time limit.
10 is the fastest, and then you have to be really quick!
If you type in something that is not allowed, the program
sets the speed to 0.
At the start it is 2.</translation>
    </message>
    <message>
        <source>Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.</source>
        <extracomment>Help, paragraph 5 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Third, you tick which of +, -, × and ÷ should come up.
At the start they are all ticked. If you untick them all,
the program ticks + (addition) again by itself.</translation>
    </message>
    <message>
        <source>Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.</source>
        <extracomment>Help, paragraph 7 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Then the orange window with the settings disappears,
and a new screen appears, with a question
in a blue window.</translation>
    </message>
    <message>
        <source>Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.</source>
        <extracomment>Help, paragraph 8 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>If the speed is more than 0, the time starts running at once.
A row of red stars grows under the answer box
to show you how much time has passed.</translation>
    </message>
    <message>
        <source>Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf &quot;Check&quot;.</source>
        <extracomment>Help, paragraph 10 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>When you have worked out the answer, type it into the
white answer box below, then press the Enter key again
or click the &quot;Check&quot; button.</translation>
    </message>
    <message>
        <source>Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.</source>
        <extracomment>Help, paragraph 11 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Then the computer checks your answer. The window beside
the answer box tells you whether it is right or wrong.</translation>
    </message>
    <message>
        <source>Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf &quot;neue Aufgabe&quot;
oder mit der Eingabetaste die nächste Aufgabe.</source>
        <extracomment>Help, paragraph 12 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>If your answer is wrong, put it right: change the number in
the answer box and press the Enter key once more. After a
right answer, the &quot;New question&quot; button or the Enter key
gives you the next question.</translation>
    </message>
    <message>
        <source>Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.</source>
        <extracomment>Help, paragraph 13 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>When the time is up, a message tells you so, and the time
starts running again at once. So you can have another go
at the same question straight away.</translation>
    </message>
    <message>
        <source>Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.</source>
        <extracomment>Help, paragraph 16 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>For each photo *.jpg there can be a text file *.txt in the
same folder, with a title for that photo on a single line.
The title is shown at the bottom right just before the
end of the program.</translation>
    </message>
    <message>
        <source>Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf &quot;Hilfe&quot; wieder schließen.</source>
        <extracomment>Help, closing part 3 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>To close this help again, click on the text
or on the &quot;Help&quot; button.</translation>
    </message>
    <message>
        <source>Viel Spaß beim Rechnen!</source>
        <extracomment>Help, closing part 4 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Have fun with your maths!</translation>
    </message>
    <message>
        <source>Nach diesen Einstellungen startest du die Aufgaben mit dem
Knopf &quot;neue Aufgabe&quot; oder einfach mit der Eingabetaste.</source>
        <extracomment>Help, paragraph 6 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>When you have chosen, you start the questions with the
&quot;New question&quot; button or simply with the Enter key.</translation>
    </message>
    <message>
        <source>Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern
auch von der Größe der Zahlen, die gerade vorkommen: Für
große Zahlen bleibt mehr Zeit als für kleine.</source>
        <extracomment>Help, paragraph 9 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>How fast the stars grow depends not only on the speed,
but also on how big the numbers in the question are:
you get more time for big numbers than for small ones.</translation>
    </message>
    <message>
        <source>Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und
jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile
rund um das Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer &quot;gibt auf&quot;.</source>
        <extracomment>Help, paragraph 14 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Every right answer uncovers, piece by piece, a photo from
around Haldenau-Ribbach. Every wrong answer, and every
time you are too slow, covers a piece up again. When all
the pieces around the blue window are uncovered, the whole
photo is shown and the computer &quot;gives up&quot;.</translation>
    </message>
    <message>
        <source>Statt der mitgelieferten Fotos kannst du auch eigene Fotos
im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie
müssen nur unter Namen der Form *.jpg in dem Ordner
gespeichert sein, in dem auch das Programm steht.</source>
        <extracomment>Help, paragraph 15 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Instead of the photos that come with the game, you can also
use your own photos in JPEG format, ideally 960x600 pixels.
They only need to be saved with names like *.jpg in the
folder where the program is.</translation>
    </message>
    <message>
        <source>Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach
für Kinder geschrieben, die gern rechnen, und für alle, die es
noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und
Geduld beigesteuert haben.</source>
        <extracomment>Help, closing part 1 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Zahlomat was written by its authors from Haldenau-Ribbach
for children who enjoy maths, and for everyone who is
still learning it. Many thanks to everyone who helped
with photos, ideas and patience.</translation>
    </message>
    <message>
        <source>Das Programm darf für nichtkommerzielle Zwecke frei kopiert
und weitergegeben werden. Eine gewerbliche Nutzung oder ein
Verkauf ist ohne Zustimmung der Autoren nicht erlaubt.</source>
        <extracomment>Help, closing part 2 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>The program may be copied and passed on freely for
non-commercial use. Selling it or using it commercially
is not allowed without the authors&apos; permission.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Displays help, including generic Qt options.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Stellt die nächste Aufgabe</source>
        <extracomment>What the button newB (&quot;neue Aufgabe&quot;) does, spoken after the verdict.</extracomment>
        <translation>Gives you the next question</translation>
    </message>
    <message>
        <source>Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt</source>
        <translation>Arithmetic trainer: a photo is uncovered question by question</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit Enter prüfen</source>
        <translation>Type in the answer and press Enter to check it</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Tries</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>Sterne wachsen, bis die Zeit um ist</source>
        <translation>Stars grow until the time is up</translation>
    </message>
    <message>
        <source>Prüft die Lösung</source>
        <translation>Checks the answer</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt die Hilfe</source>
        <translation>Shows or hides the help</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Anleitung zum Spiel</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa</source>
        <translation>Numbers up to</translation>
    </message>
    <message>
        <source>Obergrenze der Zahlen, 10 bis 9999</source>
        <translation>About how big the numbers may be, 10 to 9999</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>0 ohne Zeitlimit, bis 10</source>
        <translation>From 0 (no time limit) to 10</translation>
    </message>
    <message>
        <source>Welche Rechenarten vorkommen</source>
        <translation>Which operations come up</translation>
    </message>
    <message>
        <source>Titel des Fotos</source>
        <translation>The photo&apos;s title</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Das Foto hinter den Kacheln</source>
        <translation>The photo behind the tiles</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>task, verdict</comment>
        <extracomment>Spoken in the answer field: %1 is the task (&quot;17 + 25 = &quot;), %2 the verdict or prompt.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>verdict, what newB does</comment>
        <extracomment>Spoken on the button newB: %1 is the verdict, %2 what the button does.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>Schade, 
die Zeit ist um!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;´&quot; is the apostrophe of &quot;Probier es&quot;.</extracomment>
        <translation>Oh dear, 
time&apos;s up!
Have another go!</translation>
    </message>
    <message>
        <source>Nein, 
das ist leider falsch!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>Oops, 
that&apos;s not right!
Have another go!</translation>
    </message>
    <message>
        <source>
Jawohl, 
diese Lösung ist richtig!</source>
        <extracomment>KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>
Well done, 
that&apos;s the right answer!</translation>
    </message>
    <message>
        <source>Tippe die Lösung ein und
klicke danach auf &quot;Check&quot;
oder drücke die Eingabetaste!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;Check&quot; is the caption of the button CheckB, exactly as translated there.</extracomment>
        <translation>Type in the answer,
then click &quot;Check&quot;
or press Enter!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Zahlomat wird geladen …</source>
        <extracomment>The page, while the game downloads.</extracomment>
        <translation>Loading Zahlomat…</translation>
    </message>
    <message>
        <source>Das Laden stockt. Ist das Netz gerade weg?</source>
        <extracomment>The page, where the download has brought nothing for a while.</extracomment>
        <translation>Loading has got stuck. Is the internet down at the moment?</translation>
    </message>
    <message>
        <source>Noch einmal versuchen</source>
        <extracomment>The page&apos;s button after a stalled download.</extracomment>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es.</source>
        <extracomment>The page, where the browser cannot run the game.</extracomment>
        <translation>This browser cannot play Zahlomat: it has no WebAssembly. An up-to-date browser can.</translation>
    </message>
    <message>
        <source>Zahlomat ist mit einem Fehler stehen geblieben: %1</source>
        <extracomment>The page, where the game stopped with an error: %1 is what the browser said.</extracomment>
        <translation>Zahlomat has stopped with an error: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist zu Ende. Bis bald!</source>
        <extracomment>The page&apos;s end screen, after &quot;Ende&quot; or &quot;Programmende&quot;.</extracomment>
        <translation>The game is over. See you soon!</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The end screen&apos;s button.</extracomment>
        <translation>New game</translation>
    </message>
    <message>
        <source>Eigene Fotos …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for the child&apos;s own photos and title files.</extracomment>
        <translation>Your own photos…</translation>
    </message>
    <message>
        <source>Fotoordner …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for a whole folder of photos.</extracomment>
        <translation>Photo folder…</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 nicht gefunden!</source>
        <extracomment>KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).</extracomment>
        <translation>%1 not found!</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.</extracomment>
        <translation>Speed: %1</translation>
    </message>
    <message>
        <source>Maximum: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.</extracomment>
        <translation>Numbers up to %1</translation>
    </message>
    <message>
        <source>Programmende</source>
        <extracomment>Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.</extracomment>
        <translation>Quit game</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <extracomment>Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Versuche</source>
        <extracomment>Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Tries</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <extracomment>Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold, wrapped at blanks: at most four lines.</extracomment>
        <translation>Congratulations! I&#xa0;give&#xa0;up! The&#xa0;game&#xa0;is&#xa0;over!</translation>
    </message>
    <message>
        <source>neue Aufgabe</source>
        <extracomment>Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.</extracomment>
        <translation>New question</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the prompt &quot;Tippe die Lösung ein ...&quot; name it.</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa...</source>
        <extracomment>Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.</extracomment>
        <translation>Numbers up to...</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.</extracomment>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Rechenarten</source>
        <extracomment>Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.</extracomment>
        <translation>Operations</translation>
    </message>
    <message>
        <source>+ (Addition)</source>
        <extracomment>Check box RechenartCB1, at most 163 px in Arial 21 px: &quot;+&quot;, a blank, the kind in brackets.</extracomment>
        <translation>+ (addition)</translation>
    </message>
    <message>
        <source>- (Subtraktion)</source>
        <extracomment>Check box RechenartCB2, at most 163 px in Arial 21 px: &quot;-&quot;, a blank, the kind in brackets.</extracomment>
        <translation>- (subtraction)</translation>
    </message>
    <message>
        <source>(Multiplikation)</source>
        <extracomment>Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before it at start (&quot;· %1&quot;): the kind in brackets.</extracomment>
        <translation>(multiplication)</translation>
    </message>
    <message>
        <source>: (Division)</source>
        <extracomment>Check box RechenartCB4, at most 163 px in Arial 21 px: this language&apos;s division sign (as in context Exercise), a blank, the kind in brackets.</extracomment>
        <translation>÷ (division)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Button HilfeBB, 113 x 49 px less its &quot;?&quot; glyph, Times New Roman 16 px: shows and hides the help. The help names it.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>· %1</source>
        <extracomment>Put before the caption of the check box &quot;(Multiplikation)&quot; at start: this language&apos;s multiplication sign (as in context Exercise), a blank, then the caption.</extracomment>
        <translation>× %1</translation>
    </message>
    <message>
        <source>freeware</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.</extracomment>
        <translation>freeware</translation>
    </message>
</context>
</TS>
