<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück
eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,
ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der
aktuelle Ordner.</source>
        <extracomment>The description in --help: lines of at most 79 characters. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>بازی حساب Zahlomat برای بچه‌هاست. هر جواب درست تکه‌ای از یک عکس را نمایان
می‌کند. عکس از پوشه‌ای است که بازی در آن اجرا می‌شود؛ در این پوشه
عکس‌های jpg، عنوان آن‌ها در فایل‌های txt و لوگوهای quox.bmp و quoxx.bmp
هستند. اگر پوشه داده نشود، پوشهٔ فعلی به کار می‌رود.</translation>
    </message>
    <message>
        <source>Zuerst den Ordner mit Fotos in einem Dialog wählen.</source>
        <extracomment>--choose-folder in --help.</extracomment>
        <translation>اول پنجره‌ای برای انتخاب پوشهٔ عکس‌ها باز می‌کند.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: %1 (mit oder ohne Region).</source>
        <extracomment>--language in --help: %1 lists the codes Zahlomat speaks. CODE is the value&apos;s name.</extracomment>
        <translation>زبان بازی: %1 (با منطقه یا بدون آن).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>کد</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <extracomment>The argument&apos;s name in --help and in the error &quot;nur ein ORDNER ...&quot;.</extracomment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Der Ordner mit den Fotos, mit denen gespielt wird.</source>
        <translation>پوشهٔ عکس‌هایی که بازی با آن‌ها انجام می‌شود.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht öffnen: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>پوشهٔ «%1» باز نمی‌شود: %2</translation>
    </message>
    <message>
        <source>In den Ordner &quot;%1&quot; lässt sich nicht wechseln: %2</source>
        <extracomment>A command-line error: %1 is the folder, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>نمی‌توان به پوشهٔ «%1» رفت: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner</source>
        <extracomment>A command-line error: %1 is what was given as the folder.</extracomment>
        <translation>مسیر «%1» پوشه نیست</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (bekannt sind %2)</source>
        <extracomment>A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.</extracomment>
        <translation>زبان ناشناخته: «%1» (زبان‌های موجود: %2)</translation>
    </message>
    <message>
        <source>nur ein ORDNER kann angegeben werden (siehe --help)</source>
        <extracomment>A command-line error. ORDNER is the argument&apos;s name as translated on its own.</extracomment>
        <translation>فقط یک پوشه را می‌توان داد (ببینید: zahlomat --help)</translation>
    </message>
    <message>
        <source>Ordner mit Fotos wählen</source>
        <extracomment>The title of the folder dialog that --choose-folder opens.</extracomment>
        <translation>انتخاب پوشهٔ عکس‌ها</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>خطای ناشناخته</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>·</source>
        <extracomment>The multiplication sign of the tasks, as this language&apos;s primary schools write it (German &quot;·&quot;, English &quot;×&quot;). The check box &quot;(Multiplikation)&quot; gets it at start.</extracomment>
        <translatorcomment>کتاب‌های ریاضی دبستان در ایران ضرب را 6 × 4 می‌نویسند.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>The division sign of the tasks, as this language&apos;s primary schools write it (German &quot;:&quot;, English &quot;÷&quot;). The check box &quot;: (Division)&quot; begins with it too.</extracomment>
        <translatorcomment>کتاب‌های ریاضی دبستان در ایران تقسیم را 24 ÷ 6 می‌نویسند.</translatorcomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>Typ(en): %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each between blanks (&quot; + - &quot;).</extracomment>
        <translation>عمل‌ها: %1</translation>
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
        <translation>بازی «Haldenauer Zahlomat» یک برنامهٔ سادهٔ Morvex
برای تمرین چهار عمل اصلی حساب است.</translation>
    </message>
    <message>
        <source>Zu Beginn erscheint ein oranges Fenster. Darin kannst du auf
dreierlei Weise beeinflussen, was danach kommt. Die Zahlen
änderst du mit den kleinen Pfeilen oder mit den Pfeiltasten.</source>
        <extracomment>Help, paragraph 2 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>در شروع، یک پنجرهٔ نارنجی باز می‌شود. در آن می‌توانی
سه چیز را برای ادامهٔ بازی انتخاب کنی. عددها را با
فلش‌های کوچک یا با کلیدهای فلش عوض می‌کنی.</translation>
    </message>
    <message>
        <source>Erstens kannst du eine ungefähre Obergrenze des Zahlbereichs
eingeben. Deutlich größere Zahlen kommen dann in keiner der
folgenden Aufgaben vor, auch nicht als Ergebnis. Vorgabe ist 200.
Die minimale Obergrenze ist 10, die maximale 9999.
Bei einer ungültigen Eingabe setzt das Programm die Obergrenze
von selbst auf 200.</source>
        <extracomment>Help, paragraph 3 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>اول، می‌توانی بنویسی که عددها تا حدود چند باشند.
در تمرین‌های بعدی، عددهای خیلی بزرگ‌تر از آن نمی‌آیند؛
جواب‌ها هم همین‌طور. در شروع، این عدد 200 است.
این عدد می‌تواند از 10 تا 9999 باشد.
اگر چیز نادرستی بنویسی، برنامه خودش آن را
دوباره 200 می‌گذارد.</translation>
    </message>
    <message>
        <source>Zweitens kannst du ein Tempo einstellen. 0 bedeutet: keine
Zeitbegrenzung. 10 ist das Höchste und verlangt ein wirklich
wildes Rechentempo. Bei einer ungültigen Eingabe setzt das
Programm das Tempo auf 0.
Vorgabe ist 2.</source>
        <extracomment>Help, paragraph 4 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>دوم، می‌توانی سرعت را انتخاب کنی. 0 یعنی بدون
محدودیت وقت. 10 از همه تندتر است و باید واقعاً
خیلی خیلی سریع حساب کنی! اگر چیز نادرستی بنویسی،
برنامه سرعت را 0 می‌گذارد.
در شروع، سرعت 2 است.</translation>
    </message>
    <message>
        <source>Drittens kreuzt du an, welche der Rechenarten +, -, * und :
vorkommen sollen. Vorgabe ist: alle. Wenn du alle Kreuzchen
entfernst, kreuzt das Programm die Addition von selbst wieder an.</source>
        <extracomment>Help, paragraph 5 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>سوم، تیک می‌زنی که کدام عمل‌ها از +، -، × و ÷
در تمرین‌ها بیایند. در شروع، همه تیک دارند. اگر همهٔ
تیک‌ها را برداری، برنامه خودش دوباره جمع را تیک می‌زند.</translation>
    </message>
    <message>
        <source>Nach diesen Einstellungen startest du die Aufgaben mit dem
Knopf &quot;neue Aufgabe&quot; oder einfach mit der Eingabetaste.</source>
        <extracomment>Help, paragraph 6 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>بعد از این انتخاب‌ها، تمرین‌ها را با دکمهٔ «تمرین تازه»
یا خیلی ساده با کلید Enter شروع می‌کنی.</translation>
    </message>
    <message>
        <source>Dann verschwindet das orange Auswahlfenster, und eine neue
Anordnung mit einer Rechenaufgabe in einem blauen Fenster
erscheint.</source>
        <extracomment>Help, paragraph 7 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>آن وقت پنجرهٔ نارنجی انتخاب‌ها ناپدید می‌شود و صفحه
عوض می‌شود: یک تمرین در یک پنجرهٔ آبی
پیدا می‌شود.</translation>
    </message>
    <message>
        <source>Wenn ein Tempo über 0 eingestellt ist, läuft sofort die Zeit.
Das zeigt eine Reihe roter Sterne, die unter dem Ergebnisfenster
aufgebaut wird.</source>
        <extracomment>Help, paragraph 8 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>اگر سرعت بیشتر از 0 باشد، وقت فوراً شروع می‌شود.
این را یک ردیف ستارهٔ قرمز نشان می‌دهد که زیر
کادر جواب، کم‌کم درازتر می‌شود.</translation>
    </message>
    <message>
        <source>Wie schnell das geht, hängt nicht nur vom Tempo ab, sondern
auch von der Größe der Zahlen, die gerade vorkommen: Für
große Zahlen bleibt mehr Zeit als für kleine.</source>
        <extracomment>Help, paragraph 9 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>اینکه ستاره‌ها چقدر تند زیاد شوند، فقط به سرعت بستگی
ندارد، به بزرگی عددهای همان تمرین هم بستگی دارد: برای
عددهای بزرگ، وقت بیشتری داری تا برای عددهای کوچک.</translation>
    </message>
    <message>
        <source>Hast du die Aufgabe gelöst, dann tippst du das Ergebnis in das
weiße Eingabefeld darunter ein und drückst danach wieder die
Eingabetaste oder klickst auf den Knopf &quot;Check&quot;.</source>
        <extracomment>Help, paragraph 10 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>وقتی تمرین را حل کردی، جواب را در کادر سفید جواب زیر
آن بنویس. بعد دوباره کلید Enter را بزن یا روی دکمهٔ
«بررسی» کلیک کن.</translation>
    </message>
    <message>
        <source>Der Computer prüft dann das Ergebnis und bestätigt oder
verwirft es im Fenster rechts neben der Eingabe.</source>
        <extracomment>Help, paragraph 11 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>کامپیوتر جواب را بررسی می‌کند و در پنجرهٔ کنار کادر جواب
به تو می‌گوید که درست است یا اشتباه.</translation>
    </message>
    <message>
        <source>Ein falsches Ergebnis musst du verbessern: Ändere die Zahl im
Eingabefeld und drücke noch einmal die Eingabetaste. Nach einem
richtigen Ergebnis bekommst du mit dem Knopf &quot;neue Aufgabe&quot;
oder mit der Eingabetaste die nächste Aufgabe.</source>
        <extracomment>Help, paragraph 12 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>جواب اشتباه را باید درست کنی: عدد داخل کادر جواب را
عوض کن و یک بار دیگر کلید Enter را بزن. بعد از یک
جواب درست، با دکمهٔ «تمرین تازه» یا با کلید Enter
تمرین بعدی می‌آید.</translation>
    </message>
    <message>
        <source>Ist die Zeit abgelaufen, so erscheint eine Meldung darüber, und
die Zeit beginnt sofort von Neuem zu laufen. Du kannst es also
gleich noch einmal mit derselben Aufgabe versuchen.</source>
        <extracomment>Help, paragraph 13 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>اگر وقت تمام شود، پیامی نشان داده می‌شود و وقت
همان لحظه از نو شروع می‌شود. پس می‌توانی همان
تمرین را یک بار دیگر حل کنی.</translation>
    </message>
    <message>
        <source>Jedes richtige Ergebnis deckt Stück für Stück ein Foto aus der
Gegend von Haldenau-Ribbach auf. Jedes falsche Ergebnis und
jede abgelaufene Zeit deckt wieder ein Stück zu. Wenn alle Teile
rund um das Aufgabenfenster zu sehen sind, wird das
ganze Bild angezeigt und der Computer &quot;gibt auf&quot;.</source>
        <extracomment>Help, paragraph 14 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>با هر جواب درست، تکه به تکه عکسی پیدا می‌شود؛ عکسی
از اطراف Haldenau-Ribbach. با هر جواب اشتباه و هر بار
که وقت تمام شود، یک تکه دوباره پوشیده می‌شود. وقتی
همهٔ تکه‌های دور پنجرهٔ تمرین دیده شوند، کل عکس
نشان داده می‌شود و کامپیوتر «تسلیم می‌شود».</translation>
    </message>
    <message>
        <source>Statt der mitgelieferten Fotos kannst du auch eigene Fotos
im JPEG-Format verwenden, möglichst 960x600 Pixel groß. Sie
müssen nur unter Namen der Form *.jpg in dem Ordner
gespeichert sein, in dem auch das Programm steht.</source>
        <extracomment>Help, paragraph 15 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>به جای عکس‌های بازی، می‌توانی عکس‌های خودت را هم
با فرمت JPEG به کار ببری، بهتر است 960 در 600 پیکسل.
فقط باید آن‌ها را با نامی مثل photo.jpg در همان پوشه‌ای
بگذاری که خود برنامه در آن است.</translation>
    </message>
    <message>
        <source>Zu jedem Foto *.jpg kann im selben Ordner eine Textdatei *.txt
liegen, die in einer einzigen Zeile einen Titel für dieses Foto
enthält. Der Titel wird kurz vor dem Ende des Programms rechts
unten angezeigt.</source>
        <extracomment>Help, paragraph 16 of 16 on how to play; lines at most 457 px.</extracomment>
        <translation>برای هر عکس، مثلاً photo.jpg، در همان پوشه می‌تواند
یک فایل متنی هم باشد، مثلاً photo.txt، که در یک خط
عنوانی برای آن عکس دارد. این عنوان کمی پیش از پایان
برنامه، پایین سمت راست نشان داده می‌شود.</translation>
    </message>
    <message>
        <source>Der Zahlomat wurde von seinen Autoren aus Haldenau-Ribbach
für Kinder geschrieben, die gern rechnen, und für alle, die es
noch lernen wollen. Vielen Dank an alle, die Fotos, Ideen und
Geduld beigesteuert haben.</source>
        <extracomment>Help, closing part 1 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>سازندگان Zahlomat که اهل Haldenau-Ribbach هستند، آن را
برای بچه‌هایی ساخته‌اند که حساب کردن را دوست دارند، و
برای کسانی که هنوز می‌خواهند آن را یاد بگیرند. از همهٔ
کسانی که با عکس، ایده و حوصله کمک کردند، ممنونیم.</translation>
    </message>
    <message>
        <source>Das Programm darf für nichtkommerzielle Zwecke frei kopiert
und weitergegeben werden. Eine gewerbliche Nutzung oder ein
Verkauf ist ohne Zustimmung der Autoren nicht erlaubt.</source>
        <extracomment>Help, closing part 2 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>این برنامه را برای کارهای غیرتجاری می‌توان آزادانه
کپی کرد و به دیگران داد. استفادهٔ تجاری یا فروش آن
بدون اجازهٔ سازندگان مجاز نیست.</translation>
    </message>
    <message>
        <source>Dieser Hilfetext lässt sich mit einem Klick auf den Text oder
auf den Knopf &quot;Hilfe&quot; wieder schließen.</source>
        <extracomment>Help, closing part 3 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>برای بستن این راهنما، روی همین متن یا روی دکمهٔ
«راهنما» کلیک کن.</translation>
    </message>
    <message>
        <source>Viel Spaß beim Rechnen!</source>
        <extracomment>Help, closing part 4 of 4, after the line &quot;----&quot;; lines at most 457 px.</extracomment>
        <translation>از حساب کردن لذت ببر!</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نمایش می‌دهد.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>راهنما را همراه با گزینه‌های مخصوص Qt نمایش می‌دهد.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>راهنما را همراه با گزینه‌های عمومی Qt نمایش می‌دهد.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Stellt die nächste Aufgabe</source>
        <extracomment>What the button newB (&quot;neue Aufgabe&quot;) does, spoken after the verdict.</extracomment>
        <translation>تمرین بعدی را می‌آورد</translation>
    </message>
    <message>
        <source>Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt</source>
        <translation>بازی حساب: با هر تمرین، تکه‌ای از یک عکس پیدا می‌شود</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>تمرین</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>جواب</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit Enter prüfen</source>
        <translation>جواب را بنویس و با کلید Enter بررسی کن</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>نتیجهٔ بررسی</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <translation>درست‌ها</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>تلاش‌ها</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>محدودیت وقت</translation>
    </message>
    <message>
        <source>Sterne wachsen, bis die Zeit um ist</source>
        <translation>ستاره‌ها زیاد می‌شوند تا وقت تمام شود</translation>
    </message>
    <message>
        <source>Prüft die Lösung</source>
        <translation>جواب را بررسی می‌کند</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>برنامه را می‌بندد</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt die Hilfe</source>
        <translation>راهنما را نشان می‌دهد یا پنهان می‌کند</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Anleitung zum Spiel</source>
        <translation>طرز بازی</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa</source>
        <translation>عددها تا</translation>
    </message>
    <message>
        <source>Obergrenze der Zahlen, 10 bis 9999</source>
        <translation>عددها تا حدود چند باشند: از 10 تا 9999</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>0 ohne Zeitlimit, bis 10</source>
        <translation>از 0 (بدون محدودیت وقت) تا 10</translation>
    </message>
    <message>
        <source>Welche Rechenarten vorkommen</source>
        <translation>کدام عمل‌ها در تمرین‌ها بیایند</translation>
    </message>
    <message>
        <source>Titel des Fotos</source>
        <translation>عنوان عکس</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>عکس</translation>
    </message>
    <message>
        <source>Das Foto hinter den Kacheln</source>
        <translation>عکس پشت تکه‌ها</translation>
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
        <translation>ای وای، 
وقت تمام شد!
دوباره تلاش کن!</translation>
    </message>
    <message>
        <source>Nein, 
das ist leider falsch!
Probier´s nochmal!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>نه، 
متأسفانه اشتباه است!
دوباره تلاش کن!</translation>
    </message>
    <message>
        <source>
Jawohl, 
diese Lösung ist richtig!</source>
        <extracomment>KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.</extracomment>
        <translation>
آفرین، 
این جواب درست است!</translation>
    </message>
    <message>
        <source>Tippe die Lösung ein und
klicke danach auf &quot;Check&quot;
oder drücke die Eingabetaste!</source>
        <extracomment>KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. &quot;Check&quot; is the caption of the button CheckB, exactly as translated there.</extracomment>
        <translation>جواب را بنویس، بعد
روی «بررسی» کلیک کن
یا کلید Enter را بزن!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Zahlomat wird geladen …</source>
        <extracomment>The page, while the game downloads.</extracomment>
        <translation>در حال بارگیری Zahlomat…</translation>
    </message>
    <message>
        <source>Das Laden stockt. Ist das Netz gerade weg?</source>
        <extracomment>The page, where the download has brought nothing for a while.</extracomment>
        <translation>بارگیری گیر کرده است. آیا اینترنت قطع شده؟</translation>
    </message>
    <message>
        <source>Noch einmal versuchen</source>
        <extracomment>The page&apos;s button after a stalled download.</extracomment>
        <translation>دوباره تلاش کن</translation>
    </message>
    <message>
        <source>Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es.</source>
        <extracomment>The page, where the browser cannot run the game.</extracomment>
        <translation>این مرورگر نمی‌تواند Zahlomat را اجرا کند، چون WebAssembly ندارد. یک مرورگر به‌روز می‌تواند.</translation>
    </message>
    <message>
        <source>Zahlomat ist mit einem Fehler stehen geblieben: %1</source>
        <extracomment>The page, where the game stopped with an error: %1 is what the browser said.</extracomment>
        <translation>بازی Zahlomat با یک خطا متوقف شد: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist zu Ende. Bis bald!</source>
        <extracomment>The page&apos;s end screen, after &quot;Ende&quot; or &quot;Programmende&quot;.</extracomment>
        <translation>بازی تمام شد. به امید دیدار!</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The end screen&apos;s button.</extracomment>
        <translation>بازی تازه</translation>
    </message>
    <message>
        <source>Eigene Fotos …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for the child&apos;s own photos and title files.</extracomment>
        <translation>عکس‌های خودم…</translation>
    </message>
    <message>
        <source>Fotoordner …</source>
        <extracomment>The page&apos;s button beside the game that opens the browser&apos;s picker for a whole folder of photos.</extracomment>
        <translation>پوشهٔ عکس‌ها…</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 nicht gefunden!</source>
        <extracomment>KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).</extracomment>
        <translation>فایل %1 پیدا نشد!</translation>
    </message>
    <message>
        <source>freeware</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.</extracomment>
        <translation>برنامهٔ رایگان</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.</extracomment>
        <translation>سرعت: %1</translation>
    </message>
    <message>
        <source>Maximum: %1</source>
        <extracomment>A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.</extracomment>
        <translation>عددها تا %1</translation>
    </message>
    <message>
        <source>Programmende</source>
        <extracomment>Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.</extracomment>
        <translation>خروج از بازی</translation>
    </message>
    <message>
        <source>Erfolge</source>
        <extracomment>Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>درست‌ها</translation>
    </message>
    <message>
        <source>Versuche</source>
        <extracomment>Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.</extracomment>
        <translation>تلاش‌ها</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <extracomment>Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold, wrapped at blanks: at most four lines.</extracomment>
        <translation>تبریک! تسلیم&#xa0;شدم! بازی&#xa0;تمام&#xa0;شد!</translation>
    </message>
    <message>
        <source>neue Aufgabe</source>
        <extracomment>Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.</extracomment>
        <translation>تمرین تازه</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the prompt &quot;Tippe die Lösung ein ...&quot; name it.</extracomment>
        <translation>بررسی</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Zahlbereich bis etwa...</source>
        <extracomment>Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.</extracomment>
        <translation>عددها تا...</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.</extracomment>
        <translation>سرعت:</translation>
    </message>
    <message>
        <source>Rechenarten</source>
        <extracomment>Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.</extracomment>
        <translation>عمل‌ها</translation>
    </message>
    <message>
        <source>+ (Addition)</source>
        <extracomment>Check box RechenartCB1, at most 163 px in Arial 21 px: &quot;+&quot;, a blank, the kind in brackets.</extracomment>
        <translation>+ (جمع)</translation>
    </message>
    <message>
        <source>- (Subtraktion)</source>
        <extracomment>Check box RechenartCB2, at most 163 px in Arial 21 px: &quot;-&quot;, a blank, the kind in brackets.</extracomment>
        <translation>- (تفریق)</translation>
    </message>
    <message>
        <source>(Multiplikation)</source>
        <extracomment>Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before it at start (&quot;· %1&quot;): the kind in brackets.</extracomment>
        <translation>(ضرب)</translation>
    </message>
    <message>
        <source>: (Division)</source>
        <extracomment>Check box RechenartCB4, at most 163 px in Arial 21 px: this language&apos;s division sign (as in context Exercise), a blank, the kind in brackets.</extracomment>
        <translation>÷ (تقسیم)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Button HilfeBB, 113 x 49 px less its &quot;?&quot; glyph, Times New Roman 16 px: shows and hides the help. The help names it.</extracomment>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>· %1</source>
        <extracomment>Put before the caption of the check box &quot;(Multiplikation)&quot; at start: this language&apos;s multiplication sign (as in context Exercise), a blank, then the caption.</extracomment>
        <translation>× %1</translation>
    </message>
</context>
</TS>
