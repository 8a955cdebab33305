<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück
eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,
ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der
aktuelle Ordner.</source>
        <extracomment>The description in --help: lines of at most 79 characters. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>Zahlomat: арифметический тренажёр для детей. Каждый правильный ответ
открывает кусочек фото из папки, в которой идёт игра. Игра берёт из этой
папки фото *.jpg, их названия из файлов *.txt и логотипы quox.bmp и quoxx.bmp.
Если ПАПКА не указана, это текущая папка.</translation>
    </message>
    <message>
        <source>Zuerst den Ordner mit Fotos in einem Dialog wählen.</source>
        <extracomment>--choose-folder in --help.</extracomment>
        <translation>Сначала выбрать папку с фото в диалоговом окне.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: %1 (mit oder ohne Region).</source>
        <extracomment>--language in --help: %1 lists the codes Zahlomat speaks. CODE is the value&apos;s name.</extracomment>
        <translation>Язык игры: %1 (с регионом или без).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>КОД</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <extracomment>The argument&apos;s name in --help and in the error &quot;nur ein ORDNER ...&quot;.</extracomment>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>Der Ordner mit den Fotos, mit denen gespielt wird.</source>
        <translation>Папка с фото для игры.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht öffnen: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>не удаётся открыть папку «%1»: %2</translation>
    </message>
    <message>
        <source>In den Ordner &quot;%1&quot; lässt sich nicht wechseln: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>не удаётся перейти в папку «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner</source>
        <extracomment>A command-line error: %1 is what was given as the folder.</extracomment>
        <translation>«%1» — не папка</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (bekannt sind %2)</source>
        <extracomment>A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.</extracomment>
        <translation>неизвестный язык «%1» (доступны: %2)</translation>
    </message>
    <message>
        <source>nur ein ORDNER kann angegeben werden (siehe --help)</source>
        <extracomment>A command-line error. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>можно указать только одну ПАПКУ (см. --help)</translation>
    </message>
    <message>
        <source>Ordner mit Fotos wählen</source>
        <extracomment>The title of the folder dialog that --choose-folder opens.</extracomment>
        <translation>Выбери папку с фото</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>·</source>
        <extracomment>The multiplication sign of the tasks, as this language&apos;s primary schools write it (German &quot;·&quot;, English &quot;×&quot;). The check box &quot;(Multiplikation)&quot; gets it at start.</extracomment>
        <translatorcomment>Российские учебники для начальной школы пишут 6 · 4.</translatorcomment>
        <translation>·</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>The division sign of the tasks, as this language&apos;s primary schools write it (German &quot;:&quot;, English &quot;÷&quot;). The check box &quot;: (Division)&quot; begins with it too.</extracomment>
        <translatorcomment>Российские учебники для начальной школы пишут 24 : 6.</translatorcomment>
        <translation>:</translation>
    </message>
    <message>
        <source>Typ(en): %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each between blanks (&quot; + - &quot;).</extracomment>
        <translation>Действия: %1</translation>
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
        <translation>«Хальденауский Zahlomat» — простая программа Morvex,
чтобы упражняться в четырёх арифметических действиях.</translation>
    </message>
    <message>
        <source>Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.</source>
        <extracomment>Help, paragraph 2 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Сначала появляется оранжевое окно. В нём ты можешь
тремя способами выбрать, какой будет игра дальше.
Числа меняй стрелочками или клавишами со стрелками.</translation>
    </message>
    <message>
        <source>Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.</source>
        <extracomment>Help, paragraph 3 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Во-первых, ты можешь ввести, примерно до какого числа
будут примеры. Намного больших чисел тогда не будет
ни в одном из следующих примеров, даже в ответе.
Сначала там стоит 200. Можно ввести от 10 до 9999.
Если введёшь что-то неправильно, программа сама
поставит число 200.</translation>
    </message>
    <message>
        <source>Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.</source>
        <extracomment>Help, paragraph 4 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Во-вторых, ты можешь выбрать темп. 0 значит: без
ограничения времени. 10 — самый высокий темп: тогда
считать надо очень-очень быстро. Если введёшь что-то
неправильно, программа сама поставит темп 0.
Сначала там стоит 2.</translation>
    </message>
    <message>
        <source>Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.</source>
        <extracomment>Help, paragraph 5 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>В-третьих, ты отмечаешь, какие действия +, -, · и : будут
в примерах. Сначала отмечены все. Если снимешь все
галочки, программа сама снова отметит сложение.</translation>
    </message>
    <message>
        <source>Nach diesen Einstellungen startest du die Aufgaben mit dem
Knopf &quot;neue Aufgabe&quot; oder einfach mit der Eingabetaste.</source>
        <extracomment>Help, paragraph 6 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Когда всё настроишь, начинай примеры кнопкой
«Новый пример» или просто клавишей Enter.</translation>
    </message>
    <message>
        <source>Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.</source>
        <extracomment>Help, paragraph 7 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Тогда оранжевое окно исчезает, и игра выглядит
по-новому: в синем окне появляется
пример.</translation>
    </message>
    <message>
        <source>Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.</source>
        <extracomment>Help, paragraph 8 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Если темп больше 0, время сразу начинает идти.
Это видно по ряду красных звёздочек, который растёт
под полем для ответа.</translation>
    </message>
    <message>
        <source>Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern
auch von der Größe der Zahlen, die gerade vorkommen: Für
große Zahlen bleibt mehr Zeit als für kleine.</source>
        <extracomment>Help, paragraph 9 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Как быстро растут звёздочки, зависит не только от темпа,
но и от того, насколько велики числа в примере: на большие
числа времени даётся больше, чем на маленькие.</translation>
    </message>
    <message>
        <source>Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf &quot;Check&quot;.</source>
        <extracomment>Help, paragraph 10 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Когда решишь пример, введи ответ в белое поле
под ним и снова нажми клавишу Enter или кнопку
«Проверить».</translation>
    </message>
    <message>
        <source>Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.</source>
        <extracomment>Help, paragraph 11 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Тогда компьютер проверяет ответ. В окошке справа
от поля он пишет, правильный ответ или нет.</translation>
    </message>
    <message>
        <source>Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf &quot;neue Aufgabe&quot;
oder mit der Eingabetaste die nächste Aufgabe.</source>
        <extracomment>Help, paragraph 12 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Неправильный ответ надо исправить: измени число в поле
и ещё раз нажми клавишу Enter. После правильного
ответа кнопка «Новый пример» или клавиша Enter
даст тебе следующий пример.</translation>
    </message>
    <message>
        <source>Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.</source>
        <extracomment>Help, paragraph 13 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Когда время выйдет, об этом появится сообщение, и время
сразу пойдёт заново. Значит, ты можешь ещё раз
попробовать решить тот же пример.</translation>
    </message>
    <message>
        <source>Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und
jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile
rund um das Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer &quot;gibt auf&quot;.</source>
        <extracomment>Help, paragraph 14 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Каждый правильный ответ открывает кусочек фото
из окрестностей Хальденау-Риббаха. Если ответ
неправильный или время вышло, кусочек снова закроется.
Когда откроются все кусочки вокруг окна с примером,
будет видно всё фото, и компьютер «сдастся».</translation>
    </message>
    <message>
        <source>Statt der mitgelieferten Fotos kannst du auch eigene Fotos
im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie
müssen nur unter Namen der Form *.jpg in dem Ordner
gespeichert sein, in dem auch das Programm steht.</source>
        <extracomment>Help, paragraph 15 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Вместо фото из игры ты можешь взять и свои фото
в формате JPEG, лучше всего размером 960x600 пикселей.
Их нужно только сохранить с именами вида *.jpg
в той папке, где лежит программа.</translation>
    </message>
    <message>
        <source>Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.</source>
        <extracomment>Help, paragraph 16 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>Для каждого фото *.jpg в той же папке может лежать
текстовый файл *.txt, в котором одной строкой записано
название этого фото. Название появляется внизу справа
незадолго до конца игры.</translation>
    </message>
    <message>
        <source>Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach
für Kinder geschrieben, die gern rechnen, und für alle, die es
noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und
Geduld beigesteuert haben.</source>
        <extracomment>Help, closing part 1 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Zahlomat написали авторы из Хальденау-Риббаха для детей,
которые любят считать, и для всех, кто хочет научиться.
Большое спасибо всем, кто помогал нам фото, идеями
и терпением.</translation>
    </message>
    <message>
        <source>Das Programm darf für nichtkommerzielle Zwecke frei kopiert
und weitergegeben werden. Eine gewerbliche Nutzung oder ein
Verkauf ist ohne Zustimmung der Autoren nicht erlaubt.</source>
        <extracomment>Help, closing part 2 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Программу можно свободно копировать и передавать другим
для некоммерческих целей. Продавать её или использовать
в коммерческих целях без согласия авторов нельзя.</translation>
    </message>
    <message>
        <source>Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf &quot;Hilfe&quot; wieder schließen.</source>
        <extracomment>Help, closing part 3 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Эту справку можно закрыть, если щёлкнуть по тексту
или по кнопке «Справка».</translation>
    </message>
    <message>
        <source>Viel Spaß beim Rechnen!</source>
        <extracomment>Help, closing part 4 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>Считай с удовольствием!</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показать справку, включая параметры Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Показать справку, включая общие параметры Qt.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Stellt die nächste Aufgabe</source>
        <extracomment>What the button newB (&quot;neue Aufgabe&quot;) does, spoken after the verdict.</extracomment>
        <translation>Даёт следующий пример</translation>
    </message>
    <message>
        <source>Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt</source>
        <translation>Арифметический тренажёр: фото открывается пример за примером</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit Enter prüfen</source>
        <translation>Введи ответ и проверь клавишей Enter</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Проверка ответа</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Ограничение времени</translation>
    </message>
    <message>
        <source>Sterne wachsen, bis die Zeit um ist</source>
        <translation>Звёздочки растут, пока не выйдет время</translation>
    </message>
    <message>
        <source>Prüft die Lösung</source>
        <translation>Проверяет ответ</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Закрывает программу</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt die Hilfe</source>
        <translation>Показывает или скрывает справку</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Anleitung zum Spiel</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa</source>
        <translation>Числа до</translation>
    </message>
    <message>
        <source>Obergrenze der Zahlen, 10 bis 9999</source>
        <translation>Примерно до какого числа будут примеры: от 10 до 9999</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>0 ohne Zeitlimit, bis 10</source>
        <translation>От 0 до 10; 0 — без ограничения времени</translation>
    </message>
    <message>
        <source>Welche Rechenarten vorkommen</source>
        <translation>Какие действия будут в примерах</translation>
    </message>
    <message>
        <source>Titel des Fotos</source>
        <translation>Название фото</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Das Foto hinter den Kacheln</source>
        <translation>Фото под плитками</translation>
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
        <translation>Ой, 
время вышло!
Попробуй ещё раз!</translation>
    </message>
    <message>
        <source>Nein, 
das ist leider falsch!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>Нет, 
пока неправильно!
Попробуй ещё раз!</translation>
    </message>
    <message>
        <source>
Jawohl, 
diese Lösung ist richtig!</source>
        <extracomment>KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>
Да, 
это правильный ответ!</translation>
    </message>
    <message>
        <source>Tippe die Lösung ein und
klicke danach auf &quot;Check&quot;
oder drücke die Eingabetaste!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;Check&quot; is the caption of the button CheckB, exactly as translated there.</extracomment>
        <translation>Введи ответ
и нажми «Проверить»
или клавишу Enter!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Zahlomat wird geladen …</source>
        <extracomment>The page, while the game downloads.</extracomment>
        <translation>Zahlomat загружается…</translation>
    </message>
    <message>
        <source>Das Laden stockt. Ist das Netz gerade weg?</source>
        <extracomment>The page, where the download has brought nothing for a while.</extracomment>
        <translation>Загрузка остановилась. Может, пропал интернет?</translation>
    </message>
    <message>
        <source>Noch einmal versuchen</source>
        <extracomment>The page&apos;s button after a stalled download.</extracomment>
        <translation>Попробовать ещё раз</translation>
    </message>
    <message>
        <source>Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es.</source>
        <extracomment>The page, where the browser cannot run the game.</extracomment>
        <translation>Этот браузер не может запустить Zahlomat: в нём нет WebAssembly. Современный браузер сможет.</translation>
    </message>
    <message>
        <source>Zahlomat ist mit einem Fehler stehen geblieben: %1</source>
        <extracomment>The page, where the game stopped with an error: %1 is what the browser said.</extracomment>
        <translation>Zahlomat остановился из-за ошибки: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist zu Ende. Bis bald!</source>
        <extracomment>The page&apos;s end screen, after &quot;Ende&quot; or &quot;Programmende&quot;.</extracomment>
        <translation>Игра окончена. До встречи!</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The end screen&apos;s button.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Eigene Fotos …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for the child&apos;s own photos and title files.</extracomment>
        <translation>Свои фото…</translation>
    </message>
    <message>
        <source>Fotoordner …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for a whole folder of photos.</extracomment>
        <translation>Папка с фото…</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 nicht gefunden!</source>
        <extracomment>KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).</extracomment>
        <translation>%1 не найден!</translation>
    </message>
    <message>
        <source>freeware</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.</extracomment>
        <translation>бесплатно</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.</extracomment>
        <translation>Темп: %1</translation>
    </message>
    <message>
        <source>Maximum: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.</extracomment>
        <translation>Числа до %1</translation>
    </message>
    <message>
        <source>Programmende</source>
        <extracomment>Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.</extracomment>
        <translation>Выйти из игры</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <extracomment>Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Versuche</source>
        <extracomment>Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <extracomment>Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold, wrapped at blanks: at most four lines.</extracomment>
        <translation>Поздравляю! Я&#xa0;сдаюсь! Игра&#xa0;окончена!</translation>
    </message>
    <message>
        <source>neue Aufgabe</source>
        <extracomment>Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.</extracomment>
        <translation>Новый пример</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the prompt &quot;Tippe die Lösung ein ...&quot; name it.</extracomment>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa...</source>
        <extracomment>Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.</extracomment>
        <translation>Числа до...</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.</extracomment>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Rechenarten</source>
        <extracomment>Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.</extracomment>
        <translation>Действия</translation>
    </message>
    <message>
        <source>+ (Addition)</source>
        <extracomment>Check box RechenartCB1, at most 163 px in Arial 21 px: &quot;+&quot;, a blank, the kind in brackets.</extracomment>
        <translation>+ (сложение)</translation>
    </message>
    <message>
        <source>- (Subtraktion)</source>
        <extracomment>Check box RechenartCB2, at most 163 px in Arial 21 px: &quot;-&quot;, a blank, the kind in brackets.</extracomment>
        <translation>- (вычитание)</translation>
    </message>
    <message>
        <source>(Multiplikation)</source>
        <extracomment>Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before it at start (&quot;· %1&quot;): the kind in brackets.</extracomment>
        <translation>(умножение)</translation>
    </message>
    <message>
        <source>: (Division)</source>
        <extracomment>Check box RechenartCB4, at most 163 px in Arial 21 px: this language&apos;s division sign (as in context Exercise), a blank, the kind in brackets.</extracomment>
        <translation>: (деление)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Button HilfeBB, 113 x 49 px less its &quot;?&quot; glyph, Times New Roman 16 px: shows and hides the help. The help names it.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>· %1</source>
        <extracomment>Put before the caption of the check box &quot;(Multiplikation)&quot; at start: this language&apos;s multiplication sign (as in context Exercise), a blank, then the caption.</extracomment>
        <translation>· %1</translation>
    </message>
</context>
</TS>
