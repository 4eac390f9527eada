<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>zz</name>
    <message>
        <source>Jouer</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>rapide                                                                   lent</source>
        <translation>veloce                                                                   lento</translation>
    </message>
    <message>
        <source>Mode Inversion Actif</source>
        <translation>Modalità scambio</translation>
    </message>
    <message>
        <source>Mode Murs Actif</source>
        <translation>Muri mobili</translation>
    </message>
    <message>
        <source>Mode feu Actif</source>
        <translation>Modalità fuoco</translation>
    </message>
    <message>
        <source>Le vert a les touches Q,S,D et Z</source>
        <translation>Il verde usa Q, S, D e Z</translation>
    </message>
    <message>
        <source>Le bleu a les fleches</source>
        <translation>Il blu usa le frecce</translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation>Da solo</translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation>In due</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Règles</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>Sans murs</source>
        <translation>Senza muri</translation>
    </message>
    <message>
        <source>Damier</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Croix</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>&amp;Niveau</source>
        <translation>&amp;Difficoltà</translation>
    </message>
    <message>
        <source>Facile</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Tres difficile</source>
        <translation>Difficilissimo</translation>
    </message>
    <message>
        <source>Bizarre</source>
        <translation>Strambo</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Modalità</translation>
    </message>
    <message>
        <source>&amp;Inversion</source>
        <translation>&amp;Scambio</translation>
    </message>
    <message>
        <source>Toutes les 5s</source>
        <translation>Ogni 5 secondi</translation>
    </message>
    <message>
        <source>Toutes les 10s</source>
        <translation>Ogni 10 secondi</translation>
    </message>
    <message>
        <source>Toutes les 15s</source>
        <translation>Ogni 15 secondi</translation>
    </message>
    <message>
        <source>Afficher le compteur</source>
        <translation>Mostra timer</translation>
    </message>
    <message>
        <source>&amp;Murs</source>
        <translation>Muri &amp;mobili</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Régulier</source>
        <translation>Regolare</translation>
    </message>
    <message>
        <source>&amp;Feu</source>
        <translation>&amp;Fuoco</translation>
    </message>
    <message>
        <source>il te reste %1 vie</source>
        <translation>Vite: %1</translation>
    </message>
    <message>
        <source>il te reste %1 vies</source>
        <translation>Vite: %1</translation>
    </message>
    <message>
        <source>Appuie sur Jouer pour passer au niveau %1 !</source>
        <translation>Premi Gioca per passare al livello %1!</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?</source>
        <translation>Vuoi davvero andartene a fare qualcosa di più sfigato di questo gioco?</translation>
    </message>
    <message>
        <source>Mauvais joueur !</source>
        <translation>Non sai perdere!</translation>
    </message>
    <message>
        <source>Ce super jeu a été fait par Verdalon.</source>
        <translation>Questo giocone l&apos;ha fatto Verdalon.</translation>
    </message>
    <message>
        <source>C&apos;est bien fiston.</source>
        <translation>Bravo, figliolo.</translation>
    </message>
    <message>
        <source>Vive Zigzard 2 !</source>
        <translation>Viva Zigzard 2!</translation>
    </message>
    <message>
        <source>fin du jeu :</source>
        <translation>Fine round:</translation>
    </message>
    <message>
        <source>Le joueur gagne :</source>
        <translation>Hai vinto:</translation>
    </message>
    <message>
        <source>C&apos;est la chance du débutant. Essaye au niveau difficile pour voir !</source>
        <translation>Fortuna del principiante. Prova con Difficilissimo, poi ne riparliamo!</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné !</source>
        <translation>Il computer ha vinto di nuovo!</translation>
    </message>
    <message>
        <source>Le joueur bleu, qui a les fleches, gagne !</source>
        <translation>Vince il blu, quello con le frecce!</translation>
    </message>
    <message>
        <source>Le joueur vert, qui a les lettres, gagne !</source>
        <translation>Vince il verde, quello con le lettere!</translation>
    </message>
    <message>
        <source>Le joueur bleu gagne !</source>
        <extracomment>A two-player round won by the blue snake, played on keys the players chose or with a controller: no keys are named.</extracomment>
        <translation>Vince il blu!</translation>
    </message>
    <message>
        <source>Le joueur vert gagne !</source>
        <extracomment>The same, won by the green snake.</extracomment>
        <translation>Vince il verde!</translation>
    </message>
    <message>
        <source>Toi ! Gagner ? Ca m&apos;étonnerais beaucoup ! Mais tu vas vite comprendre que tu n&apos;auras pas toujours autant de chance...</source>
        <translation>Tu? Vincere? Non ci credo proprio! Ma capirai presto che non avrai sempre tutta questa fortuna...</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné ! Et oui !</source>
        <translation>Il computer ha vinto di nuovo! Eh già!</translation>
    </message>
    <message>
        <source>Per      du :</source>
        <translation>Per      so:</translation>
    </message>
    <message>
        <source>Comme c&apos;est dommage, tu as failli terminer le jeu !</source>
        <translation>Che peccato, hai quasi finito il gioco!</translation>
    </message>
    <message>
        <source>Bravo, tu as fini le jeu !</source>
        <translation>Bravo, hai finito il gioco!</translation>
    </message>
    <message>
        <source>Félicitations :</source>
        <translation>Congratulazioni:</translation>
    </message>
    <message>
        <source>Passage de niveau :</source>
        <translation>Livello superato:</translation>
    </message>
    <message>
        <source>Tant que votre serpent peut avancer, il va s&apos;aggrandir. Dès qu&apos;il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu&apos;à votre tête, vous mourrez.<byte value="xd"/>Le but du jeu est donc de bloquer vos adversaires pour qu&apos;ils ne puissent plus avancer et qu&apos;ils meurent !<byte value="xd"/><byte value="xd"/>Options :<byte value="xd"/><byte value="xd"/>_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C&apos;est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l&apos;ordi échange les serpents et que finalement ce soit l&apos;ordi qui meure. Mais cela peut arriver CONTRE vous :)<byte value="xd"/><byte value="xd"/>_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l&apos;attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.</source>
        <translation>Finché il tuo serpente può andare avanti, cresce. Appena è bloccato, la sua coda torna verso di te e ti accorci. Se la coda arriva alla tua testa, muori.<byte value="xd"/>Lo scopo del gioco è quindi bloccare gli avversari in modo che non possano più muoversi e muoiano!<byte value="xd"/><byte value="xd"/>Opzioni:<byte value="xd"/><byte value="xd"/>_ Nel menu Campo scegli un campo: i quadrati neri sono muri. Ti bloccano, perché non puoi attraversarli.<byte value="xd"/><byte value="xd"/>_ Se attivi la modalità scambio, ogni 5, 10 o 15 s il tuo serpente viene scambiato con un altro. È un&apos;arma a doppio taglio: puoi essere bloccato e sul punto di morire quando il computer scambia i serpenti, e alla fine è il computer a morire. Ma può anche ritorcersi CONTRO di te :)<byte value="xd"/><byte value="xd"/>_ La modalità muri mobili ricostruisce i muri del campo in una nuova posizione a caso.<byte value="xd"/><byte value="xd"/>_ Se attivi la modalità fuoco, ogni 5, 10 o 15 s compare una fiamma. Se la prendi, sei invincibile per 5 s: puoi distruggere i serpenti avversari o i muri.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Tutti questi tempi si possono impostare a 5, 10 o 15 s, e puoi mostrare i timer.</translation>
    </message>
    <message>
        <source>Jusqu&apos;à huit serpents, un seul survivant — un jeu de Verdalon</source>
        <translation>Fino a otto serpenti, un solo superstite — un gioco di Verdalon</translation>
    </message>
    <message>
        <source>&amp;Touches…</source>
        <translation>&amp;Tasti…</translation>
    </message>
    <message>
        <source>Le vert a les touches %1,%2,%3 et %4</source>
        <translation>Il verde usa %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>Le bleu a les touches %1,%2,%3 et %4</source>
        <translation>Il blu usa %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>Le bleu</source>
        <extracomment>A column&apos;s header in the keys dialog, over the blue snake&apos;s four keys (a header, not the start of a sentence).</extracomment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Le vert</source>
        <extracomment>A column&apos;s header in the keys dialog, over the green snake&apos;s four keys.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Haut</source>
        <extracomment>A row&apos;s header in the keys dialog: the direction its keys steer a snake.</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Manette débranchée</source>
        <translation>Controller scollegato</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le haut. Échap annule.</source>
        <extracomment>The player clicked blue&apos;s &quot;up&quot; in the keys dialog: the next key pressed steers the blue snake up. Escape gives up the choice.</extracomment>
        <translation>Premi il nuovo tasto che porta il blu in alto. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la gauche. Échap annule.</source>
        <translation>Premi il nuovo tasto che porta il blu a sinistra. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le bas. Échap annule.</source>
        <translation>Premi il nuovo tasto che porta il blu in basso. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la droite. Échap annule.</source>
        <translation>Premi il nuovo tasto che porta il blu a destra. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le haut. Échap annule.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Premi il nuovo tasto che porta il verde in alto. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la gauche. Échap annule.</source>
        <translation>Premi il nuovo tasto che porta il verde a sinistra. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le bas. Échap annule.</source>
        <translation>Premi il nuovo tasto che porta il verde in basso. Esc annulla.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la droite. Échap annule.</source>
        <translation>Premi il nuovo tasto che porta il verde a destra. Esc annulla.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le haut : les deux touches sont échangées.</source>
        <extracomment>The key just chosen (%1, its name, such as &quot;K&quot;) already steered the blue snake up: it now does what the key it replaces did, and the other way round.</extracomment>
        <translation>%1 portava già il blu in alto: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 portava già il blu a sinistra: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le bas : les deux touches sont échangées.</source>
        <translation>%1 portava già il blu in basso: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la droite : les deux touches sont échangées.</source>
        <translation>%1 portava già il blu a destra: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le haut : les deux touches sont échangées.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>%1 portava già il verde in alto: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 portava già il verde a sinistra: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le bas : les deux touches sont échangées.</source>
        <translation>%1 portava già il verde in basso: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la droite : les deux touches sont échangées.</source>
        <translation>%1 portava già il verde a destra: i due tasti sono stati scambiati.</translation>
    </message>
    <message>
        <source>Cette version du jeu ne gère pas les manettes : seul le clavier dirige.</source>
        <extracomment>Below the keys: the game was built without controller support.</extracomment>
        <translation>Questa versione del gioco non supporta i controller: si gioca solo con la tastiera.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0).</source>
        <extracomment>Below the keys: a controller is plugged in, but the library that reads controllers (SDL 2, Debian&apos;s package libsdl2-2.0-0) is not installed.</extracomment>
        <translation>I controller non possono funzionare: manca SDL 2 (pacchetto libsdl2-2.0-0).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 est trop ancien (il faut la version 2.24 ou plus récente).</source>
        <extracomment>Below the keys: the installed SDL 2 is older than the game needs.</extracomment>
        <translation>I controller non possono funzionare: SDL 2 è troppo vecchio (serve la versione 2.24 o successiva).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 n&apos;a pas pu démarrer.</source>
        <extracomment>Below the keys: SDL 2 is there but failed to start.</extracomment>
        <translation>I controller non possono funzionare: SDL 2 non è riuscito ad avviarsi.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : le système a refusé ce qu&apos;il leur faut.</source>
        <extracomment>Below the keys: the system refused the game what it needs to read controllers (a rare fault of the system, not of the player).</extracomment>
        <translation>I controller non possono funzionare: il sistema ha negato ciò che serve loro.</translation>
    </message>
    <message>
        <source>Une manette est branchée, mais tu n&apos;as pas le droit de la lire (%1) : ton compte doit faire partie du groupe « input ».</source>
        <extracomment>%1 is the controller&apos;s device file, such as /dev/input/js0; &quot;input&quot; is the name of the system&apos;s group, to keep as it is.</extracomment>
        <translation>C&apos;è un controller collegato, ma non hai il permesso di leggerlo (%1): il tuo account deve far parte del gruppo «input».</translation>
    </message>
    <message>
        <source>Manette du bleu : %1</source>
        <extracomment>Below the keys: the name of the controller that steers the blue snake, as its maker calls it (such as &quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Controller del blu: %1</translation>
    </message>
    <message>
        <source>Manette du vert : %1</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Controller del verde: %1</translation>
    </message>
    <message>
        <source>Aucune manette n&apos;est branchée. La première que tu branches dirige le bleu, la deuxième le vert.</source>
        <extracomment>Below the keys, when no controller is plugged in.</extracomment>
        <translation>Nessun controller collegato. Il primo che colleghi guida il blu, il secondo il verde.</translation>
    </message>
    <message>
        <source>Clique sur une direction, puis appuie sur la nouvelle touche. Échap met toujours en pause.</source>
        <extracomment>Below the keys, while no direction waits for its key.</extracomment>
        <translation>Clicca su una direzione, poi premi il nuovo tasto. Esc mette sempre in pausa.</translation>
    </message>
    <message>
        <source>Entrée et Échap ne peuvent pas diriger un serpent. Choisis une autre touche.</source>
        <extracomment>Return and Escape work the keys dialog (and Escape pauses a round): they are refused.</extracomment>
        <translation>Non puoi guidare un serpente con Invio o Esc. Scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) ne peut pas servir seule. Choisis une autre touche.</source>
        <extracomment>Refused: Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock, Num Lock, Scroll Lock.</extracomment>
        <translation>Un tasto modificatore o di blocco (Maiusc, Ctrl, Alt, Bloc Maiusc…) da solo non va bene. Scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Cette touche ne tape rien sur ce clavier. Choisis une autre touche.</source>
        <extracomment>Refused: a key to which the keyboard&apos;s layout gives nothing to type.</extracomment>
        <translation>Questo tasto non scrive niente su questa tastiera. Scegli un altro tasto.</translation>
    </message>
    <message>
        <source>La manette du joueur bleu a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <extracomment>A controller was unplugged during a round; &quot;Reprendre&quot; is the main window&apos;s button that resumes the round: name it as that button reads.</extracomment>
        <translation>Il controller del blu è stato scollegato: la partita è in pausa. Ricollegalo o collegane un altro, poi premi Riprendi.</translation>
    </message>
    <message>
        <source>La manette du joueur vert a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <translation>Il controller del verde è stato scollegato: la partita è in pausa. Ricollegalo o collegane un altro, poi premi Riprendi.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages : le jeu n&apos;y touche pas, et tes choix ne seront pas gardés.</source>
        <translation>%1 è una cartella, non un file di impostazioni: il gioco non la tocca e le tue scelte non saranno salvate.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas lire %1 : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>Il gioco non riesce a leggere %1: lo lascia com&apos;è e le tue scelte non saranno salvate.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier de réglages que le jeu sait lire : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>%1 non è un file di impostazioni che il gioco sa leggere: lo lascia com&apos;è e le tue scelte non saranno salvate.</translation>
    </message>
    <message>
        <source>Le disque où se trouve %1 est plein : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>Il disco su cui si trova %1 è pieno: le tue scelte valgono finché non esci dal gioco, ma non saranno salvate.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas écrire %1 : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>Il gioco non riesce a scrivere %1: le tue scelte valgono finché non esci dal gioco, ma non saranno salvate.</translation>
    </message>
    <message>
        <source>Réglages de &amp;départ</source>
        <translation>Impostazioni &amp;iniziali</translation>
    </message>
</context>
</TS>
