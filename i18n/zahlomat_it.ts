<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück
eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,
ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der
aktuelle Ordner.</source>
        <extracomment>The description in --help: lines of at most 79 characters. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>Zahlomat: un gioco di calcolo per bambini. Ogni risultato giusto scopre un
pezzo di una foto della cartella in cui si gioca: le sue foto *.jpg, i loro
titoli *.txt e i loghi quox.bmp e quoxx.bmp. Senza CARTELLA, è la cartella
corrente.</translation>
    </message>
    <message>
        <source>Zuerst den Ordner mit Fotos in einem Dialog wählen.</source>
        <extracomment>--choose-folder in --help.</extracomment>
        <translation>Chiede prima, in una finestra, la cartella delle foto.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: %1 (mit oder ohne Region).</source>
        <extracomment>--language in --help: %1 lists the codes Zahlomat speaks. CODE is the value&apos;s name.</extracomment>
        <translation>La lingua del gioco: %1 (con o senza regione).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <extracomment>The argument&apos;s name in --help and in the error &quot;nur ein ORDNER ...&quot;.</extracomment>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>Der Ordner mit den Fotos, mit denen gespielt wird.</source>
        <translation>La cartella delle foto con cui si gioca.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht öffnen: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>impossibile aprire la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>In den Ordner &quot;%1&quot; lässt sich nicht wechseln: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>impossibile entrare nella cartella «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner</source>
        <extracomment>A command-line error: %1 is what was given as the folder.</extracomment>
        <translation>«%1» non è una cartella</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (bekannt sind %2)</source>
        <extracomment>A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.</extracomment>
        <translation>lingua sconosciuta «%1» (disponibili: %2)</translation>
    </message>
    <message>
        <source>nur ein ORDNER kann angegeben werden (siehe --help)</source>
        <extracomment>A command-line error. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>si può indicare una sola CARTELLA (vedi --help)</translation>
    </message>
    <message>
        <source>Ordner mit Fotos wählen</source>
        <extracomment>The title of the folder dialog that --choose-folder opens.</extracomment>
        <translation>Scegli la cartella delle foto</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>·</source>
        <extracomment>The multiplication sign of the tasks, as this language&apos;s primary schools write it (German &quot;·&quot;, English &quot;×&quot;). The check box &quot;(Multiplikation)&quot; gets it at start.</extracomment>
        <translatorcomment>Nella scuola primaria italiana si scrive 6 × 4.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>The division sign of the tasks, as this language&apos;s primary schools write it (German &quot;:&quot;, English &quot;÷&quot;). The check box &quot;: (Division)&quot; begins with it too.</extracomment>
        <translatorcomment>Nella scuola primaria italiana la divisione si scrive 24 : 6; il ÷ è quello delle calcolatrici.</translatorcomment>
        <translation>:</translation>
    </message>
    <message>
        <source>Typ(en): %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each between blanks (&quot; + - &quot;).</extracomment>
        <translation>Operazioni: %1</translation>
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
        <translation>Lo «Zahlomat di Haldenau» è un semplice programma
Morvex per esercitarti nelle quattro operazioni.</translation>
    </message>
    <message>
        <source>Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.</source>
        <extracomment>Help, paragraph 2 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>All’inizio compare una finestra arancione, dove puoi
scegliere tre cose per il gioco. I numeri li cambi con le
piccole frecce oppure con i tasti freccia.</translation>
    </message>
    <message>
        <source>Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.</source>
        <extracomment>Help, paragraph 3 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Per prima cosa puoi scegliere fino a che numero, più o meno,
vuoi arrivare. Nei calcoli che seguono non ci saranno
numeri molto più grandi, nemmeno come risultato.
All’inizio è 200. Puoi scegliere da 10 fino a 9999.
Se scrivi qualcosa che non va bene, il programma
rimette da solo 200.</translation>
    </message>
    <message>
        <source>Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.</source>
        <extracomment>Help, paragraph 4 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Poi puoi scegliere la velocità. 0 vuol dire: senza limite
di tempo. 10 è il massimo: devi calcolare davvero
in fretta! Se scrivi qualcosa che non va bene,
il programma mette la velocità a 0.
All’inizio è 2.</translation>
    </message>
    <message>
        <source>Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.</source>
        <extracomment>Help, paragraph 5 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Infine segni con una crocetta le operazioni +, -, × e :
che vuoi fare. All’inizio sono tutte segnate. Se le togli
tutte, il programma rimette da solo la crocetta sul +.</translation>
    </message>
    <message>
        <source>Nach diesen Einstellungen startest du die Aufgaben mit dem
Knopf &quot;neue Aufgabe&quot; oder einfach mit der Eingabetaste.</source>
        <extracomment>Help, paragraph 6 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Fatte queste scelte, cominci i calcoli con il pulsante
«Nuovo calcolo» oppure semplicemente con il tasto Invio.</translation>
    </message>
    <message>
        <source>Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.</source>
        <extracomment>Help, paragraph 7 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Allora la finestra arancione delle scelte sparisce e
lo schermo cambia: compare un calcolo in una
finestra blu.</translation>
    </message>
    <message>
        <source>Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.</source>
        <extracomment>Help, paragraph 8 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Se la velocità è più di 0, il tempo comincia subito a passare.
Te lo mostra una fila di stelle rosse che cresce sotto
la casella del risultato.</translation>
    </message>
    <message>
        <source>Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern
auch von der Größe der Zahlen, die gerade vorkommen: Für
große Zahlen bleibt mehr Zeit als für kleine.</source>
        <extracomment>Help, paragraph 9 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Il tempo che hai non dipende solo dalla velocità, ma
anche da quanto sono grandi i numeri del calcolo: per
i numeri grandi hai più tempo che per quelli piccoli.</translation>
    </message>
    <message>
        <source>Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf &quot;Check&quot;.</source>
        <extracomment>Help, paragraph 10 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Quando hai risolto il calcolo, scrivi il risultato nella
casella bianca lì sotto, poi premi di nuovo il tasto Invio
oppure clicca sul pulsante «Controlla».</translation>
    </message>
    <message>
        <source>Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.</source>
        <extracomment>Help, paragraph 11 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Il computer controlla il risultato e, nella finestra a
destra della casella, ti dice se è giusto o sbagliato.</translation>
    </message>
    <message>
        <source>Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf &quot;neue Aufgabe&quot;
oder mit der Eingabetaste die nächste Aufgabe.</source>
        <extracomment>Help, paragraph 12 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Se il risultato è sbagliato, correggilo: cambia il numero
nella casella e premi ancora una volta il tasto Invio. Dopo
un risultato giusto, con il pulsante «Nuovo calcolo» o con
il tasto Invio passi al calcolo successivo.</translation>
    </message>
    <message>
        <source>Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.</source>
        <extracomment>Help, paragraph 13 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Quando il tempo è scaduto, compare un messaggio e il tempo
riparte subito da capo. Così puoi riprovare
lo stesso calcolo.</translation>
    </message>
    <message>
        <source>Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und
jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile
rund um das Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer &quot;gibt auf&quot;.</source>
        <extracomment>Help, paragraph 14 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Ogni risultato giusto scopre, pezzo per pezzo, una foto
della zona di Haldenau-Ribbach. A ogni risultato sbagliato
e ogni volta che il tempo scade, un pezzo si ricopre. Quando
si vedono tutti i pezzi intorno alla finestra del calcolo,
compare la foto intera e il computer «si arrende».</translation>
    </message>
    <message>
        <source>Statt der mitgelieferten Fotos kannst du auch eigene Fotos
im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie
müssen nur unter Namen der Form *.jpg in dem Ordner
gespeichert sein, in dem auch das Programm steht.</source>
        <extracomment>Help, paragraph 15 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Invece delle foto del gioco, puoi usare anche le tue foto
in formato JPEG, se possibile di 960x600 pixel. Basta
salvarle con nomi come *.jpg nella stessa cartella
in cui si trova il programma.</translation>
    </message>
    <message>
        <source>Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.</source>
        <extracomment>Help, paragraph 16 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Per ogni foto *.jpg può esserci, nella stessa cartella,
un file di testo *.txt con un titolo per quella foto
su una sola riga. Il titolo compare in basso a destra
poco prima della fine del programma.</translation>
    </message>
    <message>
        <source>Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach
für Kinder geschrieben, die gern rechnen, und für alle, die es
noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und
Geduld beigesteuert haben.</source>
        <extracomment>Help, closing part 1 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Gli autori dello Zahlomat, di Haldenau-Ribbach, lo hanno
scritto per i bambini a cui piace calcolare e per tutti
quelli che vogliono impararlo. Grazie di cuore a chi ha
aiutato con foto, idee e pazienza.</translation>
    </message>
    <message>
        <source>Das Programm darf für nichtkommerzielle Zwecke frei kopiert
und weitergegeben werden. Eine gewerbliche Nutzung oder ein
Verkauf ist ohne Zustimmung der Autoren nicht erlaubt.</source>
        <extracomment>Help, closing part 2 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Il programma si può copiare e passare ad altri liberamente
per scopi non commerciali. Senza il consenso degli autori
non è permesso venderlo né usarlo a fini commerciali.</translation>
    </message>
    <message>
        <source>Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf &quot;Hilfe&quot; wieder schließen.</source>
        <extracomment>Help, closing part 3 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Per chiudere l’aiuto, clicca su questo testo
oppure sul pulsante «Aiuto».</translation>
    </message>
    <message>
        <source>Viel Spaß beim Rechnen!</source>
        <extracomment>Help, closing part 4 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Divertiti a calcolare!</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, incluse le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Mostra la guida, incluse le opzioni generiche di Qt.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Stellt die nächste Aufgabe</source>
        <extracomment>What the button newB (&quot;neue Aufgabe&quot;) does, spoken after the verdict.</extracomment>
        <translation>Passa al calcolo successivo</translation>
    </message>
    <message>
        <source>Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt</source>
        <translation>Gioco di calcolo: una foto si scopre calcolo dopo calcolo</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit Enter prüfen</source>
        <translation>Scrivi il risultato e controllalo con Invio</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <translation>Giusti</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Limite di tempo</translation>
    </message>
    <message>
        <source>Sterne wachsen, bis die Zeit um ist</source>
        <translation>Le stelle crescono finché il tempo non scade</translation>
    </message>
    <message>
        <source>Prüft die Lösung</source>
        <translation>Controlla il risultato</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt die Hilfe</source>
        <translation>Mostra o nasconde l’aiuto</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Anleitung zum Spiel</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa</source>
        <translation>Numeri fino a circa</translation>
    </message>
    <message>
        <source>Obergrenze der Zahlen, 10 bis 9999</source>
        <translation>Il numero più grande, più o meno: da 10 a 9999</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>0 ohne Zeitlimit, bis 10</source>
        <translation>Da 0 (senza limite di tempo) a 10</translation>
    </message>
    <message>
        <source>Welche Rechenarten vorkommen</source>
        <translation>Le operazioni che vuoi fare</translation>
    </message>
    <message>
        <source>Titel des Fotos</source>
        <translation>Titolo della foto</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Das Foto hinter den Kacheln</source>
        <translation>La foto dietro le tessere</translation>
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
        <translation>Peccato, 
il tempo è scaduto!
Prova ancora!</translation>
    </message>
    <message>
        <source>Nein, 
das ist leider falsch!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>No, 
purtroppo è sbagliato!
Prova ancora!</translation>
    </message>
    <message>
        <source>
Jawohl, 
diese Lösung ist richtig!</source>
        <extracomment>KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>
Esatto, 
il risultato è giusto!</translation>
    </message>
    <message>
        <source>Tippe die Lösung ein und
klicke danach auf &quot;Check&quot;
oder drücke die Eingabetaste!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;Check&quot; is the caption of the button CheckB, exactly as translated there.</extracomment>
        <translation>Scrivi il risultato,
poi clicca su «Controlla»
o premi il tasto Invio!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Zahlomat wird geladen …</source>
        <extracomment>The page, while the game downloads.</extracomment>
        <translation>Caricamento di Zahlomat…</translation>
    </message>
    <message>
        <source>Das Laden stockt. Ist das Netz gerade weg?</source>
        <extracomment>The page, where the download has brought nothing for a while.</extracomment>
        <translation>Il caricamento si è bloccato. Forse manca la connessione?</translation>
    </message>
    <message>
        <source>Noch einmal versuchen</source>
        <extracomment>The page&apos;s button after a stalled download.</extracomment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es.</source>
        <extracomment>The page, where the browser cannot run the game.</extracomment>
        <translation>Questo browser non riesce ad avviare Zahlomat: gli manca WebAssembly. Un browser aggiornato ci riesce.</translation>
    </message>
    <message>
        <source>Zahlomat ist mit einem Fehler stehen geblieben: %1</source>
        <extracomment>The page, where the game stopped with an error: %1 is what the browser said.</extracomment>
        <translation>Zahlomat si è fermato per un errore: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist zu Ende. Bis bald!</source>
        <extracomment>The page&apos;s end screen, after &quot;Ende&quot; or &quot;Programmende&quot;.</extracomment>
        <translation>Il gioco è finito. A presto!</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The end screen&apos;s button.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Eigene Fotos …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for the child&apos;s own photos and title files.</extracomment>
        <translation>Le mie foto…</translation>
    </message>
    <message>
        <source>Fotoordner …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for a whole folder of photos.</extracomment>
        <translation>Cartella di foto…</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 nicht gefunden!</source>
        <extracomment>KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).</extracomment>
        <translation>%1 non trovato!</translation>
    </message>
    <message>
        <source>freeware</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.</extracomment>
        <translation>programma gratuito</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.</extracomment>
        <translation>Velocità: %1</translation>
    </message>
    <message>
        <source>Maximum: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.</extracomment>
        <translation>Numeri fino a %1</translation>
    </message>
    <message>
        <source>Programmende</source>
        <extracomment>Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.</extracomment>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <extracomment>Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Giusti</translation>
    </message>
    <message>
        <source>Versuche</source>
        <extracomment>Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <extracomment>Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold, wrapped at blanks: at most four lines.</extracomment>
        <translation>Complimenti! Mi&#xa0;arrendo! Il&#xa0;gioco&#xa0;è&#xa0;finito!</translation>
    </message>
    <message>
        <source>neue Aufgabe</source>
        <extracomment>Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.</extracomment>
        <translation>Nuovo calcolo</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the prompt &quot;Tippe die Lösung ein ...&quot; name it.</extracomment>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa...</source>
        <extracomment>Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.</extracomment>
        <translation>Numeri fino a circa...</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Rechenarten</source>
        <extracomment>Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.</extracomment>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>+ (Addition)</source>
        <extracomment>Check box RechenartCB1, at most 163 px in Arial 21 px: &quot;+&quot;, a blank, the kind in brackets.</extracomment>
        <translation>+ (sommare)</translation>
    </message>
    <message>
        <source>- (Subtraktion)</source>
        <extracomment>Check box RechenartCB2, at most 163 px in Arial 21 px: &quot;-&quot;, a blank, the kind in brackets.</extracomment>
        <translation>- (sottrarre)</translation>
    </message>
    <message>
        <source>(Multiplikation)</source>
        <extracomment>Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before it at start (&quot;· %1&quot;): the kind in brackets.</extracomment>
        <translation>(moltiplicare)</translation>
    </message>
    <message>
        <source>: (Division)</source>
        <extracomment>Check box RechenartCB4, at most 163 px in Arial 21 px: this language&apos;s division sign (as in context Exercise), a blank, the kind in brackets.</extracomment>
        <translation>: (dividere)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Button HilfeBB, 113 x 49 px less its &quot;?&quot; glyph, Times New Roman 16 px: shows and hides the help. The help names it.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>· %1</source>
        <extracomment>Put before the caption of the check box &quot;(Multiplikation)&quot; at start: this language&apos;s multiplication sign (as in context Exercise), a blank, then the caption.</extracomment>
        <translation>× %1</translation>
    </message>
</context>
</TS>
