<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zuerst den Ordner mit Fotos in einem Dialog wählen.</source>
        <extracomment>--choose-folder in --help.</extracomment>
        <translation>Abre primero un diálogo para elegir la carpeta de fotos.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: %1 (mit oder ohne Region).</source>
        <extracomment>--language in --help: %1 lists the codes Zahlomat speaks. CODE is the value&apos;s name.</extracomment>
        <translation>Idioma del juego: %1 (con o sin región).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <extracomment>The argument&apos;s name in --help and in the error &quot;nur ein ORDNER ...&quot;.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Der Ordner mit den Fotos, mit denen gespielt wird.</source>
        <translation>La carpeta con las fotos con las que se juega.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht öffnen: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>no se puede abrir la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>In den Ordner &quot;%1&quot; lässt sich nicht wechseln: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>no se puede entrar en la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner</source>
        <extracomment>A command-line error: %1 is what was given as the folder.</extracomment>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>nur ein ORDNER kann angegeben werden (siehe --help)</source>
        <extracomment>A command-line error. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>solo se puede indicar una CARPETA (ver --help)</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (bekannt sind %2)</source>
        <extracomment>A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.</extracomment>
        <translation>idioma desconocido «%1» (disponibles: %2)</translation>
    </message>
    <message>
        <source>Ordner mit Fotos wählen</source>
        <extracomment>The title of the folder dialog that --choose-folder opens.</extracomment>
        <translation>Elegir la carpeta de fotos</translation>
    </message>
    <message>
        <source>Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück
eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,
ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der
aktuelle Ordner.</source>
        <extracomment>The description in --help: lines of at most 79 characters. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>Zahlomat: un juego de cálculo para niños. Cada respuesta correcta descubre un
trozo de una foto. El juego toma de la carpeta en la que juega sus fotos *.jpg,
sus títulos *.txt y los logotipos quox.bmp y quoxx.bmp. Sin CARPETA, juega en
la carpeta actual.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Typ(en): %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each between blanks (&quot; + - &quot;).</extracomment>
        <translation>Operaciones: %1</translation>
    </message>
    <message>
        <source>·</source>
        <extracomment>The multiplication sign of the tasks, as this language&apos;s primary schools write it (German &quot;·&quot;, English &quot;×&quot;). The check box &quot;(Multiplikation)&quot; gets it at start.</extracomment>
        <translatorcomment>Los libros de primaria de España escriben 6 × 4.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>The division sign of the tasks, as this language&apos;s primary schools write it (German &quot;:&quot;, English &quot;÷&quot;). The check box &quot;: (Division)&quot; begins with it too.</extracomment>
        <translatorcomment>Los libros de primaria de España escriben 24 : 6 (el ÷ es más propio de América Latina).</translatorcomment>
        <translation>:</translation>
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
        <translation>El «Zahlomat de Haldenau» es un sencillo programa Morvex
para practicar las cuatro operaciones básicas.</translation>
    </message>
    <message>
        <source>Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.</source>
        <extracomment>Help, paragraph 2 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Al principio aparece una ventana naranja. En ella puedes
decidir de tres maneras lo que viene después. Los números
los cambias con las flechitas o con las teclas de flecha.</translation>
    </message>
    <message>
        <source>Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.</source>
        <extracomment>Help, paragraph 3 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Primero, puedes escribir hasta dónde llegan, más o menos, los
números. Así no saldrá ningún número mucho más grande en
las cuentas, ni siquiera como resultado. Al principio es 200.
Puedes poner desde 10 hasta 9999.
Si escribes algo que no vale, el programa vuelve a poner
200 él solo.</translation>
    </message>
    <message>
        <source>Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.</source>
        <extracomment>Help, paragraph 4 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Segundo, puedes elegir un ritmo. 0 quiere decir: sin
límite de tiempo. 10 es el más alto y pide calcular
muy, muy deprisa. Si escribes algo que no vale, el
programa pone el ritmo en 0.
Al principio es 2.</translation>
    </message>
    <message>
        <source>Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.</source>
        <extracomment>Help, paragraph 5 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Tercero, marcas cuáles de las operaciones +, -, × y :
deben salir. Al principio están todas marcadas. Si las
desmarcas todas, el programa vuelve a marcar la suma él solo.</translation>
    </message>
    <message>
        <source>Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.</source>
        <extracomment>Help, paragraph 7 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Entonces desaparece la ventana naranja y aparece una
pantalla nueva con una cuenta en una ventana
azul.</translation>
    </message>
    <message>
        <source>Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.</source>
        <extracomment>Help, paragraph 8 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Si has elegido un ritmo mayor que 0, el tiempo corre enseguida.
Lo muestra una fila de estrellas rojas que va creciendo
debajo de la casilla del resultado.</translation>
    </message>
    <message>
        <source>Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf &quot;Check&quot;.</source>
        <extracomment>Help, paragraph 10 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Cuando hayas hecho la cuenta, escribe el resultado en la
casilla blanca de abajo y pulsa otra vez la tecla Intro o haz
clic en el botón «Comprobar».</translation>
    </message>
    <message>
        <source>Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.</source>
        <extracomment>Help, paragraph 11 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Entonces el ordenador comprueba el resultado y, en la ventana
que hay a la derecha de la casilla, te dice si está bien o mal.</translation>
    </message>
    <message>
        <source>Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf &quot;neue Aufgabe&quot;
oder mit der Eingabetaste die nächste Aufgabe.</source>
        <extracomment>Help, paragraph 12 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Un resultado equivocado tienes que corregirlo: cambia el
número de la casilla y pulsa otra vez la tecla Intro. Después
de un resultado correcto, el botón «Nueva cuenta» o la
tecla Intro te dan la siguiente cuenta.</translation>
    </message>
    <message>
        <source>Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.</source>
        <extracomment>Help, paragraph 13 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Cuando se acaba el tiempo, sale un mensaje que te lo dice y
el tiempo vuelve a correr enseguida. Así puedes intentar
otra vez la misma cuenta.</translation>
    </message>
    <message>
        <source>Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.</source>
        <extracomment>Help, paragraph 16 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Para cada foto *.jpg puede haber en la misma carpeta un
archivo de texto *.txt con un título para esa foto en una
sola línea. El título sale abajo a la derecha poco antes
del final del programa.</translation>
    </message>
    <message>
        <source>Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf &quot;Hilfe&quot; wieder schließen.</source>
        <extracomment>Help, closing part 3 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Esta ayuda se cierra con un clic en el texto o en el
botón «Ayuda».</translation>
    </message>
    <message>
        <source>Viel Spaß beim Rechnen!</source>
        <extracomment>Help, closing part 4 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>¡Que te diviertas haciendo cuentas!</translation>
    </message>
    <message>
        <source>Nach diesen Einstellungen startest du die Aufgaben mit dem
Knopf &quot;neue Aufgabe&quot; oder einfach mit der Eingabetaste.</source>
        <extracomment>Help, paragraph 6 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Después de estos ajustes empiezas las cuentas con el botón
«Nueva cuenta» o simplemente con la tecla Intro.</translation>
    </message>
    <message>
        <source>Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern
auch von der Größe der Zahlen, die gerade vorkommen: Für
große Zahlen bleibt mehr Zeit als für kleine.</source>
        <extracomment>Help, paragraph 9 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Lo deprisa que corre el tiempo no depende solo del ritmo,
sino también del tamaño de los números que salen: con
números grandes tienes más tiempo que con pequeños.</translation>
    </message>
    <message>
        <source>Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und
jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile
rund um das Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer &quot;gibt auf&quot;.</source>
        <extracomment>Help, paragraph 14 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Cada resultado correcto descubre un trozo de una foto de la
comarca de Haldenau-Ribbach. Con cada resultado equivocado y
cada vez que se acaba el tiempo, se vuelve a tapar un trozo.
Cuando se ven todos los trozos alrededor de la ventana de la
cuenta, aparece la foto entera y el ordenador «se rinde».</translation>
    </message>
    <message>
        <source>Statt der mitgelieferten Fotos kannst du auch eigene Fotos
im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie
müssen nur unter Namen der Form *.jpg in dem Ordner
gespeichert sein, in dem auch das Programm steht.</source>
        <extracomment>Help, paragraph 15 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>En lugar de las fotos que vienen con el juego, puedes usar
tus propias fotos en formato JPEG, a ser posible de 960x600
píxeles. Solo tienes que guardarlas con nombres *.jpg
en la carpeta donde está el programa.</translation>
    </message>
    <message>
        <source>Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach
für Kinder geschrieben, die gern rechnen, und für alle, die es
noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und
Geduld beigesteuert haben.</source>
        <extracomment>Help, closing part 1 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>El Zahlomat lo escribieron sus autores de Haldenau-Ribbach
para los niños a los que les gusta calcular y para todos
los que aún quieren aprender. Muchas gracias a todos los
que han aportado fotos, ideas y paciencia.</translation>
    </message>
    <message>
        <source>Das Programm darf für nichtkommerzielle Zwecke frei kopiert
und weitergegeben werden. Eine gewerbliche Nutzung oder ein
Verkauf ist ohne Zustimmung der Autoren nicht erlaubt.</source>
        <extracomment>Help, closing part 2 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>El programa se puede copiar y compartir libremente para un uso
no comercial. Venderlo o usarlo con fines comerciales no
está permitido sin el permiso de los autores.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Stellt die nächste Aufgabe</source>
        <extracomment>What the button newB (&quot;neue Aufgabe&quot;) does, spoken after the verdict.</extracomment>
        <translation>Pone la siguiente cuenta</translation>
    </message>
    <message>
        <source>Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt</source>
        <translation>Juego de cálculo: una foto se descubre cuenta a cuenta</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit Enter prüfen</source>
        <translation>Escribe el resultado y compruébalo con Intro</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Sterne wachsen, bis die Zeit um ist</source>
        <translation>Las estrellas crecen hasta que se acaba el tiempo</translation>
    </message>
    <message>
        <source>Prüft die Lösung</source>
        <translation>Comprueba el resultado</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt die Hilfe</source>
        <translation>Muestra u oculta la ayuda</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Anleitung zum Spiel</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa</source>
        <translation>Números hasta</translation>
    </message>
    <message>
        <source>Obergrenze der Zahlen, 10 bis 9999</source>
        <translation>Hasta dónde llegan los números, de 10 a 9999</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>0 ohne Zeitlimit, bis 10</source>
        <translation>De 0, sin límite de tiempo, a 10</translation>
    </message>
    <message>
        <source>Welche Rechenarten vorkommen</source>
        <translation>Qué operaciones salen</translation>
    </message>
    <message>
        <source>Titel des Fotos</source>
        <translation>Título de la foto</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Das Foto hinter den Kacheln</source>
        <translation>La foto detrás de las fichas</translation>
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
        <translation>¡Lástima, 
se acabó el tiempo!
¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>Nein, 
das ist leider falsch!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>No, 
¡eso no está bien!
¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>
Jawohl, 
diese Lösung ist richtig!</source>
        <extracomment>KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>
¡Muy bien, 
el resultado es correcto!</translation>
    </message>
    <message>
        <source>Tippe die Lösung ein und
klicke danach auf &quot;Check&quot;
oder drücke die Eingabetaste!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;Check&quot; is the caption of the button CheckB, exactly as translated there.</extracomment>
        <translation>Escribe el resultado y
haz clic en «Comprobar»
o pulsa la tecla Intro.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Zahlomat wird geladen …</source>
        <extracomment>The page, while the game downloads.</extracomment>
        <translation>Cargando Zahlomat…</translation>
    </message>
    <message>
        <source>Das Laden stockt. Ist das Netz gerade weg?</source>
        <extracomment>The page, where the download has brought nothing for a while.</extracomment>
        <translation>La carga se ha quedado parada. ¿Se ha cortado la conexión?</translation>
    </message>
    <message>
        <source>Noch einmal versuchen</source>
        <extracomment>The page&apos;s button after a stalled download.</extracomment>
        <translation>Intentarlo otra vez</translation>
    </message>
    <message>
        <source>Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es.</source>
        <extracomment>The page, where the browser cannot run the game.</extracomment>
        <translation>Zahlomat no funciona en este navegador: le falta WebAssembly. En un navegador actual, sí funciona.</translation>
    </message>
    <message>
        <source>Zahlomat ist mit einem Fehler stehen geblieben: %1</source>
        <extracomment>The page, where the game stopped with an error: %1 is what the browser said.</extracomment>
        <translation>Zahlomat se ha detenido por un error: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist zu Ende. Bis bald!</source>
        <extracomment>The page&apos;s end screen, after &quot;Ende&quot; or &quot;Programmende&quot;.</extracomment>
        <translation>El juego ha terminado. ¡Hasta pronto!</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The end screen&apos;s button.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Eigene Fotos …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for the child&apos;s own photos and title files.</extracomment>
        <translation>Mis fotos…</translation>
    </message>
    <message>
        <source>Fotoordner …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for a whole folder of photos.</extracomment>
        <translation>Carpeta de fotos…</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 nicht gefunden!</source>
        <extracomment>KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).</extracomment>
        <translation>¡No se encuentra %1!</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.</extracomment>
        <translation>Ritmo: %1</translation>
    </message>
    <message>
        <source>Maximum: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.</extracomment>
        <translation>Números hasta %1</translation>
    </message>
    <message>
        <source>Programmende</source>
        <extracomment>Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.</extracomment>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <extracomment>Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Versuche</source>
        <extracomment>Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <extracomment>Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold, wrapped at blanks: at most four lines.</extracomment>
        <translation>¡Enhorabuena! ¡Me&#xa0;rindo! ¡Se&#xa0;acabó&#xa0;el&#xa0;juego!</translation>
    </message>
    <message>
        <source>neue Aufgabe</source>
        <extracomment>Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.</extracomment>
        <translation>Nueva cuenta</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the prompt &quot;Tippe die Lösung ein ...&quot; name it.</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa...</source>
        <extracomment>Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.</extracomment>
        <translation>Números hasta...</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.</extracomment>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Rechenarten</source>
        <extracomment>Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.</extracomment>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>+ (Addition)</source>
        <extracomment>Check box RechenartCB1, at most 163 px in Arial 21 px: &quot;+&quot;, a blank, the kind in brackets.</extracomment>
        <translation>+ (suma)</translation>
    </message>
    <message>
        <source>- (Subtraktion)</source>
        <extracomment>Check box RechenartCB2, at most 163 px in Arial 21 px: &quot;-&quot;, a blank, the kind in brackets.</extracomment>
        <translation>- (resta)</translation>
    </message>
    <message>
        <source>(Multiplikation)</source>
        <extracomment>Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before it at start (&quot;· %1&quot;): the kind in brackets.</extracomment>
        <translation>(multiplicación)</translation>
    </message>
    <message>
        <source>: (Division)</source>
        <extracomment>Check box RechenartCB4, at most 163 px in Arial 21 px: this language&apos;s division sign (as in context Exercise), a blank, the kind in brackets.</extracomment>
        <translation>: (división)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Button HilfeBB, 113 x 49 px less its &quot;?&quot; glyph, Times New Roman 16 px: shows and hides the help. The help names it.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>· %1</source>
        <extracomment>Put before the caption of the check box &quot;(Multiplikation)&quot; at start: this language&apos;s multiplication sign (as in context Exercise), a blank, then the caption.</extracomment>
        <translation>× %1</translation>
    </message>
    <message>
        <source>freeware</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.</extracomment>
        <translation>gratis</translation>
    </message>
</context>
</TS>
