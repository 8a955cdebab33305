<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück
eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,
ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der
aktuelle Ordner.</source>
        <extracomment>The description in --help: lines of at most 79 characters. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>Zahlomat: um jogo de contas para crianças. Cada resposta certa descobre um
pedaço de uma foto. O jogo usa a pasta em que roda: suas fotos *.jpg, seus
títulos *.txt e os logotipos quox.bmp e quoxx.bmp. Sem PASTA, é usada a pasta
atual.</translation>
    </message>
    <message>
        <source>Zuerst den Ordner mit Fotos in einem Dialog wählen.</source>
        <extracomment>--choose-folder in --help.</extracomment>
        <translation>Abre primeiro uma janela para escolher a pasta de fotos.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: %1 (mit oder ohne Region).</source>
        <extracomment>--language in --help: %1 lists the codes Zahlomat speaks. CODE is the value&apos;s name.</extracomment>
        <translation>Idioma do jogo: %1 (com ou sem região).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <extracomment>The argument&apos;s name in --help and in the error &quot;nur ein ORDNER ...&quot;.</extracomment>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>Der Ordner mit den Fotos, mit denen gespielt wird.</source>
        <translation>A pasta com as fotos usadas no jogo.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht öffnen: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>não foi possível abrir a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>In den Ordner &quot;%1&quot; lässt sich nicht wechseln: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>não foi possível entrar na pasta “%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner</source>
        <extracomment>A command-line error: %1 is what was given as the folder.</extracomment>
        <translation>“%1” não é uma pasta</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (bekannt sind %2)</source>
        <extracomment>A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.</extracomment>
        <translation>idioma desconhecido “%1” (disponíveis: %2)</translation>
    </message>
    <message>
        <source>nur ein ORDNER kann angegeben werden (siehe --help)</source>
        <extracomment>A command-line error. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>só é possível indicar uma PASTA (veja --help)</translation>
    </message>
    <message>
        <source>Ordner mit Fotos wählen</source>
        <extracomment>The title of the folder dialog that --choose-folder opens.</extracomment>
        <translation>Escolher a pasta de fotos</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>·</source>
        <extracomment>The multiplication sign of the tasks, as this language&apos;s primary schools write it (German &quot;·&quot;, English &quot;×&quot;). The check box &quot;(Multiplikation)&quot; gets it at start.</extracomment>
        <translatorcomment>Os livros do ensino fundamental no Brasil escrevem 6 × 4.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>The division sign of the tasks, as this language&apos;s primary schools write it (German &quot;:&quot;, English &quot;÷&quot;). The check box &quot;: (Division)&quot; begins with it too.</extracomment>
        <translatorcomment>Os livros do ensino fundamental no Brasil escrevem 24 ÷ 6.</translatorcomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>Typ(en): %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each between blanks (&quot; + - &quot;).</extracomment>
        <translation>Operações: %1</translation>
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
        <translation>O “Zahlomat de Haldenau” é um programa simples da Morvex
para treinar as quatro operações.</translation>
    </message>
    <message>
        <source>Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.</source>
        <extracomment>Help, paragraph 2 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>No começo, aparece uma janela laranja. Nela você pode
decidir de três jeitos como vai ser o jogo. Para mudar os
números, use as setinhas ou as teclas de seta.</translation>
    </message>
    <message>
        <source>Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.</source>
        <extracomment>Help, paragraph 3 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Primeiro, em “Números até” você escolhe mais ou menos até
onde vão os números. Números bem maiores não aparecem em
nenhuma das contas seguintes, nem como resposta. No começo,
é 200. Você pode escolher de 10 até 9999.
Se você digitar algo que não vale, o número volta
sozinho para 200.</translation>
    </message>
    <message>
        <source>Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.</source>
        <extracomment>Help, paragraph 4 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Segundo, você pode escolher o ritmo. 0 quer dizer: sem
limite de tempo. 10 é o mais rápido: aí você precisa fazer
as contas bem, bem depressa! Se você digitar algo que não
vale, o programa coloca o ritmo em 0.
No começo, é 2.</translation>
    </message>
    <message>
        <source>Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.</source>
        <extracomment>Help, paragraph 5 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Terceiro, você marca quais das operações +, -, × e ÷
devem aparecer. No começo, todas estão marcadas. Se você
desmarcar todas, o programa volta a marcar a adição sozinho.</translation>
    </message>
    <message>
        <source>Nach diesen Einstellungen startest du die Aufgaben mit dem
Knopf &quot;neue Aufgabe&quot; oder einfach mit der Eingabetaste.</source>
        <extracomment>Help, paragraph 6 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Depois dessas escolhas, você começa as contas com o botão
“Nova conta” ou simplesmente com a tecla Enter.</translation>
    </message>
    <message>
        <source>Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.</source>
        <extracomment>Help, paragraph 7 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Então a janela laranja das escolhas some, e aparece uma
tela nova, com uma conta em uma janela
azul.</translation>
    </message>
    <message>
        <source>Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.</source>
        <extracomment>Help, paragraph 8 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Se o ritmo for maior que 0, o tempo começa a correr na hora.
Quem mostra isso é uma fileira de estrelas vermelhas, que
vai crescendo embaixo da caixa da resposta.</translation>
    </message>
    <message>
        <source>Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern
auch von der Größe der Zahlen, die gerade vorkommen: Für
große Zahlen bleibt mehr Zeit als für kleine.</source>
        <extracomment>Help, paragraph 9 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>A rapidez com que as estrelas crescem não depende só do
ritmo, mas também do tamanho dos números da conta: com
números grandes, você tem mais tempo do que com pequenos.</translation>
    </message>
    <message>
        <source>Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf &quot;Check&quot;.</source>
        <extracomment>Help, paragraph 10 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Quando você tiver feito a conta, digite a resposta na caixa
branca logo abaixo e aperte de novo a tecla Enter ou clique
no botão “Conferir”.</translation>
    </message>
    <message>
        <source>Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.</source>
        <extracomment>Help, paragraph 11 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Então o computador confere a sua resposta e, na janela à
direita da caixa, diz se ela está certa ou errada.</translation>
    </message>
    <message>
        <source>Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf &quot;neue Aufgabe&quot;
oder mit der Eingabetaste die nächste Aufgabe.</source>
        <extracomment>Help, paragraph 12 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Se a resposta estiver errada, corrija: mude o número na
caixa e aperte a tecla Enter mais uma vez. Depois de uma
resposta certa, o botão “Nova conta” ou a tecla Enter
trazem a próxima conta.</translation>
    </message>
    <message>
        <source>Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.</source>
        <extracomment>Help, paragraph 13 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Quando o tempo acaba, aparece um aviso, e o tempo volta a
correr na mesma hora. Assim você pode tentar de novo
a mesma conta.</translation>
    </message>
    <message>
        <source>Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und
jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile
rund um das Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer &quot;gibt auf&quot;.</source>
        <extracomment>Help, paragraph 14 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Cada resposta certa descobre mais um pedaço de uma foto da
região de Haldenau-Ribbach. Cada resposta errada e cada vez
que o tempo acaba cobrem um pedaço de novo. Quando todos os
pedaços em volta da janela azul estiverem à vista, a foto
inteira aparece e o computador “desiste”.</translation>
    </message>
    <message>
        <source>Statt der mitgelieferten Fotos kannst du auch eigene Fotos
im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie
müssen nur unter Namen der Form *.jpg in dem Ordner
gespeichert sein, in dem auch das Programm steht.</source>
        <extracomment>Help, paragraph 15 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Em vez das fotos que vêm com o jogo, você também pode usar
suas próprias fotos em formato JPEG, de preferência com
960x600 pixels. Basta salvá-las com nomes do tipo *.jpg
na pasta onde está o programa.</translation>
    </message>
    <message>
        <source>Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.</source>
        <extracomment>Help, paragraph 16 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Para cada foto *.jpg pode haver, na mesma pasta, um arquivo
de texto *.txt com um título para essa foto, em uma só
linha. O título aparece embaixo, à direita, pouco antes
do fim do programa.</translation>
    </message>
    <message>
        <source>Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach
für Kinder geschrieben, die gern rechnen, und für alle, die es
noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und
Geduld beigesteuert haben.</source>
        <extracomment>Help, closing part 1 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>O Zahlomat foi feito por seus autores de Haldenau-Ribbach
para as crianças que gostam de fazer contas e para todos
que ainda estão aprendendo. Muito obrigado a todos que
ajudaram com fotos, ideias e paciência.</translation>
    </message>
    <message>
        <source>Das Programm darf für nichtkommerzielle Zwecke frei kopiert
und weitergegeben werden. Eine gewerbliche Nutzung oder ein
Verkauf ist ohne Zustimmung der Autoren nicht erlaubt.</source>
        <extracomment>Help, closing part 2 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>O programa pode ser copiado e passado adiante à vontade
para uso não comercial. Vendê-lo ou usá-lo para fins
comerciais só é permitido com a autorização dos autores.</translation>
    </message>
    <message>
        <source>Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf &quot;Hilfe&quot; wieder schließen.</source>
        <extracomment>Help, closing part 3 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Para fechar esta ajuda, clique no texto
ou no botão “Ajuda”.</translation>
    </message>
    <message>
        <source>Viel Spaß beim Rechnen!</source>
        <extracomment>Help, closing part 4 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Divirta-se fazendo contas!</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Stellt die nächste Aufgabe</source>
        <extracomment>What the button newB (&quot;neue Aufgabe&quot;) does, spoken after the verdict.</extracomment>
        <translation>Mostra a próxima conta</translation>
    </message>
    <message>
        <source>Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt</source>
        <translation>Jogo de contas: uma foto vai sendo descoberta conta por conta</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit Enter prüfen</source>
        <translation>Digite a resposta e confira com Enter</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Limite de tempo</translation>
    </message>
    <message>
        <source>Sterne wachsen, bis die Zeit um ist</source>
        <translation>As estrelas crescem até o tempo acabar</translation>
    </message>
    <message>
        <source>Prüft die Lösung</source>
        <translation>Confere a resposta</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Fecha o programa</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt die Hilfe</source>
        <translation>Mostra ou esconde a ajuda</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Anleitung zum Spiel</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa</source>
        <translation>Números até</translation>
    </message>
    <message>
        <source>Obergrenze der Zahlen, 10 bis 9999</source>
        <translation>Mais ou menos até onde vão os números, de 10 a 9999</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>0 ohne Zeitlimit, bis 10</source>
        <translation>De 0 (sem limite de tempo) até 10</translation>
    </message>
    <message>
        <source>Welche Rechenarten vorkommen</source>
        <translation>Quais operações aparecem</translation>
    </message>
    <message>
        <source>Titel des Fotos</source>
        <translation>Título da foto</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Das Foto hinter den Kacheln</source>
        <translation>A foto por trás das peças</translation>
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
        <translation>Que pena, 
o tempo acabou!
Tente de novo!</translation>
    </message>
    <message>
        <source>Nein, 
das ist leider falsch!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>Ops, 
ainda não está certo!
Tente de novo!</translation>
    </message>
    <message>
        <source>
Jawohl, 
diese Lösung ist richtig!</source>
        <extracomment>KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>
Muito bem, 
sua resposta está certa!</translation>
    </message>
    <message>
        <source>Tippe die Lösung ein und
klicke danach auf &quot;Check&quot;
oder drücke die Eingabetaste!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;Check&quot; is the caption of the button CheckB, exactly as translated there.</extracomment>
        <translation>Digite a resposta e
clique em “Conferir”
ou aperte a tecla Enter!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Zahlomat wird geladen …</source>
        <extracomment>The page, while the game downloads.</extracomment>
        <translation>Carregando o Zahlomat…</translation>
    </message>
    <message>
        <source>Das Laden stockt. Ist das Netz gerade weg?</source>
        <extracomment>The page, where the download has brought nothing for a while.</extracomment>
        <translation>O carregamento parou. Será que a internet caiu?</translation>
    </message>
    <message>
        <source>Noch einmal versuchen</source>
        <extracomment>The page&apos;s button after a stalled download.</extracomment>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es.</source>
        <extracomment>The page, where the browser cannot run the game.</extracomment>
        <translation>Este navegador não consegue rodar o Zahlomat: ele não tem WebAssembly. Um navegador atualizado consegue.</translation>
    </message>
    <message>
        <source>Zahlomat ist mit einem Fehler stehen geblieben: %1</source>
        <extracomment>The page, where the game stopped with an error: %1 is what the browser said.</extracomment>
        <translation>O Zahlomat parou por causa de um erro: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist zu Ende. Bis bald!</source>
        <extracomment>The page&apos;s end screen, after &quot;Ende&quot; or &quot;Programmende&quot;.</extracomment>
        <translation>O jogo acabou. Até logo!</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The end screen&apos;s button.</extracomment>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Eigene Fotos …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for the child&apos;s own photos and title files.</extracomment>
        <translation>Minhas fotos…</translation>
    </message>
    <message>
        <source>Fotoordner …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for a whole folder of photos.</extracomment>
        <translation>Pasta de fotos…</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 nicht gefunden!</source>
        <extracomment>KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).</extracomment>
        <translation>%1 não encontrado!</translation>
    </message>
    <message>
        <source>freeware</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.</extracomment>
        <translation>grátis</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.</extracomment>
        <translation>Ritmo: %1</translation>
    </message>
    <message>
        <source>Maximum: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.</extracomment>
        <translation>Números até %1</translation>
    </message>
    <message>
        <source>Programmende</source>
        <extracomment>Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.</extracomment>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <extracomment>Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Versuche</source>
        <extracomment>Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <extracomment>Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold, wrapped at blanks: at most four lines.</extracomment>
        <translation>Parabéns! Eu&#xa0;desisto! O&#xa0;jogo&#xa0;acabou!</translation>
    </message>
    <message>
        <source>neue Aufgabe</source>
        <extracomment>Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.</extracomment>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the prompt &quot;Tippe die Lösung ein ...&quot; name it.</extracomment>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa...</source>
        <extracomment>Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.</extracomment>
        <translation>Números até...</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.</extracomment>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Rechenarten</source>
        <extracomment>Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.</extracomment>
        <translation>Operações</translation>
    </message>
    <message>
        <source>+ (Addition)</source>
        <extracomment>Check box RechenartCB1, at most 163 px in Arial 21 px: &quot;+&quot;, a blank, the kind in brackets.</extracomment>
        <translation>+ (adição)</translation>
    </message>
    <message>
        <source>- (Subtraktion)</source>
        <extracomment>Check box RechenartCB2, at most 163 px in Arial 21 px: &quot;-&quot;, a blank, the kind in brackets.</extracomment>
        <translation>- (subtração)</translation>
    </message>
    <message>
        <source>(Multiplikation)</source>
        <extracomment>Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before it at start (&quot;· %1&quot;): the kind in brackets.</extracomment>
        <translation>(multiplicação)</translation>
    </message>
    <message>
        <source>: (Division)</source>
        <extracomment>Check box RechenartCB4, at most 163 px in Arial 21 px: this language&apos;s division sign (as in context Exercise), a blank, the kind in brackets.</extracomment>
        <translation>÷ (divisão)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Button HilfeBB, 113 x 49 px less its &quot;?&quot; glyph, Times New Roman 16 px: shows and hides the help. The help names it.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>· %1</source>
        <extracomment>Put before the caption of the check box &quot;(Multiplikation)&quot; at start: this language&apos;s multiplication sign (as in context Exercise), a blank, then the caption.</extracomment>
        <translation>× %1</translation>
    </message>
</context>
</TS>
