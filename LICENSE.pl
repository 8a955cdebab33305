Polski (tłumaczenie)
--------------------

1. Wolno używać tego programu, a także kopiować go i przekazywać dalej,
   w postaci kodu źródłowego lub w postaci skompilowanej, bezpłatnie,
   w dowolnym celu niekomercyjnym, pod warunkiem że do każdej kopii
   dołączona jest niniejsza licencja.

2. Wolno zmieniać program i przekazywać dalej zmieniony program na tych
   samych zasadach, pod warunkiem że zmiany są oznaczone jako własne.

3. Każde użycie komercyjne, w szczególności sprzedaż programu lub jego kopii
   albo przekazywanie go dalej jako części sprzedawanego produktu lub
   sprzedawanej usługi, wymaga uprzedniej pisemnej zgody autorów.

4. WYŁĄCZENIE GWARANCJI. Program jest udostępniany w takim stanie, w jakim
   jest („tak jak jest”), bez jakiejkolwiek gwarancji, ani wyraźnej, ani
   dorozumianej, w tym między innymi gwarancji przydatności handlowej,
   przydatności do określonego celu i nienaruszania praw osób trzecich. W
   zakresie dopuszczalnym przez prawo autorzy w żadnym wypadku nie ponoszą
   odpowiedzialności za jakiekolwiek roszczenia, szkody ani inne
   zobowiązania, czy to z tytułu umowy, czynu niedozwolonego, czy z innej
   podstawy, powstałe na skutek programu lub w związku z programem, jego
   używaniem albo innymi czynnościami z nim związanymi.

To jest tłumaczenie; jeśli różni się od wersji niemieckiej, wiążąca jest
wersja niemiecka.
