<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="fr">
<context>
    <name>zz</name>
    <message>
        <source>Jouer</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>rapide                                                                   lent</source>
        <translation>rápido                                                                   lento</translation>
    </message>
    <message>
        <source>Mode Inversion Actif</source>
        <translation>Modo troca</translation>
    </message>
    <message>
        <source>Mode Murs Actif</source>
        <translation>Paredes móveis</translation>
    </message>
    <message>
        <source>Mode feu Actif</source>
        <translation>Modo fogo</translation>
    </message>
    <message>
        <source>Le vert a les touches Q,S,D et Z</source>
        <translation>O verde usa Q, S, D e Z</translation>
    </message>
    <message>
        <source>Le bleu a les fleches</source>
        <translation>O azul usa as setas</translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation>Sozinho</translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation>A dois</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Règles</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>&amp;Cenário</translation>
    </message>
    <message>
        <source>Sans murs</source>
        <translation>Sem paredes</translation>
    </message>
    <message>
        <source>Damier</source>
        <translation>Xadrez</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Croix</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>&amp;Niveau</source>
        <translation>&amp;Dificuldade</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Tres difficile</source>
        <translation>Muito difícil</translation>
    </message>
    <message>
        <source>Bizarre</source>
        <translation>Bizarro</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Modos</translation>
    </message>
    <message>
        <source>&amp;Inversion</source>
        <translation>&amp;Troca</translation>
    </message>
    <message>
        <source>Toutes les 5s</source>
        <translation>A cada 5 segundos</translation>
    </message>
    <message>
        <source>Toutes les 10s</source>
        <translation>A cada 10 segundos</translation>
    </message>
    <message>
        <source>Toutes les 15s</source>
        <translation>A cada 15 segundos</translation>
    </message>
    <message>
        <source>Afficher le compteur</source>
        <translation>Mostrar cronômetro</translation>
    </message>
    <message>
        <source>&amp;Murs</source>
        <translation>&amp;Paredes móveis</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Régulier</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>Regular</translation>
    </message>
    <message>
        <source>&amp;Feu</source>
        <translation>&amp;Fogo</translation>
    </message>
    <message>
        <source>il te reste %1 vie</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>il te reste %1 vies</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Appuie sur Jouer pour passer au niveau %1 !</source>
        <translation>Aperte Jogar para passar ao nível %1!</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?</source>
        <translation>Quer mesmo sair para fazer alguma coisa ainda mais chata que este jogo?</translation>
    </message>
    <message>
        <source>Mauvais joueur !</source>
        <translation>Mau perdedor!</translation>
    </message>
    <message>
        <source>Ce super jeu a été fait par Verdalon.</source>
        <translation>Este jogaço foi feito por Verdalon.</translation>
    </message>
    <message>
        <source>C&apos;est bien fiston.</source>
        <translation>Isso aí, filhão.</translation>
    </message>
    <message>
        <source>Vive Zigzard 2 !</source>
        <translation>Viva o Zigzard 2!</translation>
    </message>
    <message>
        <source>fin du jeu :</source>
        <translation>Fim da rodada:</translation>
    </message>
    <message>
        <source>Le joueur gagne :</source>
        <translation>Você ganhou:</translation>
    </message>
    <message>
        <source>C&apos;est la chance du débutant. Essaye au niveau difficile pour voir !</source>
        <translation>Foi sorte de principiante. Quero ver no Muito difícil!</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné !</source>
        <translation>O computador ganhou de novo!</translation>
    </message>
    <message>
        <source>Le joueur bleu, qui a les fleches, gagne !</source>
        <translation>O azul, o das setas, ganhou!</translation>
    </message>
    <message>
        <source>Le joueur vert, qui a les lettres, gagne !</source>
        <translation>O verde, o das letras, ganhou!</translation>
    </message>
    <message>
        <source>Le joueur bleu gagne !</source>
        <extracomment>A two-player round won by the blue snake, played on keys the players chose or with a controller: no keys are named.</extracomment>
        <translation>O azul ganhou!</translation>
    </message>
    <message>
        <source>Le joueur vert gagne !</source>
        <extracomment>The same, won by the green snake.</extracomment>
        <translation>O verde ganhou!</translation>
    </message>
    <message>
        <source>Toi ! Gagner ? Ca m&apos;étonnerais beaucoup ! Mais tu vas vite comprendre que tu n&apos;auras pas toujours autant de chance...</source>
        <translation>Você? Ganhar? Duvido muito! Mas logo você vai ver que nem sempre vai ter tanta sorte...</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné ! Et oui !</source>
        <translation>O computador ganhou de novo! Pois é!</translation>
    </message>
    <message>
        <source>Per      du :</source>
        <translation>Per      deu:</translation>
    </message>
    <message>
        <source>Comme c&apos;est dommage, tu as failli terminer le jeu !</source>
        <translation>Que pena, você quase zerou o jogo!</translation>
    </message>
    <message>
        <source>Bravo, tu as fini le jeu !</source>
        <translation>Mandou bem, você zerou o jogo!</translation>
    </message>
    <message>
        <source>Félicitations :</source>
        <translation>Parabéns:</translation>
    </message>
    <message>
        <source>Passage de niveau :</source>
        <translation>Próximo nível:</translation>
    </message>
    <message>
        <source>Tant que votre serpent peut avancer, il va s&apos;aggrandir. Dès qu&apos;il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu&apos;à votre tête, vous mourrez.<byte value="xd"/>Le but du jeu est donc de bloquer vos adversaires pour qu&apos;ils ne puissent plus avancer et qu&apos;ils meurent !<byte value="xd"/><byte value="xd"/>Options :<byte value="xd"/><byte value="xd"/>_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C&apos;est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l&apos;ordi échange les serpents et que finalement ce soit l&apos;ordi qui meure. Mais cela peut arriver CONTRE vous :)<byte value="xd"/><byte value="xd"/>_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l&apos;attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.</source>
        <translation>Enquanto sua cobra puder continuar andando, ela cresce. Assim que fica bloqueada, o rabo dela volta na sua direção e você encolhe. Se o rabo chegar à sua cabeça, você morre.<byte value="xd"/>Então o objetivo do jogo é bloquear seus adversários até eles não conseguirem mais andar e morrerem!<byte value="xd"/><byte value="xd"/>Opções:<byte value="xd"/><byte value="xd"/>_ No menu Cenário, escolha um cenário: os quadrados pretos são paredes. Elas bloqueiam o caminho: não dá para atravessar.<byte value="xd"/><byte value="xd"/>_ Se você ativar o modo troca, a cada 5, 10 ou 15 s sua cobra é trocada por outra. É uma faca de dois gumes: você pode estar bloqueado e quase morrendo quando o computador troca as cobras, e no fim quem morre é o computador. Mas isso também pode se voltar CONTRA você :)<byte value="xd"/><byte value="xd"/>_ O modo paredes móveis reconstrói as paredes do cenário numa nova posição aleatória.<byte value="xd"/><byte value="xd"/>_ Se você ativar o modo fogo, a cada 5, 10 ou 15 s aparece uma chama. Se pegar a chama, você fica invencível por 5 s e pode destruir as cobras adversárias ou as paredes.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Todos esses tempos podem ser ajustados para 5, 10 ou 15 s, e você pode mostrar o cronômetro.</translation>
    </message>
    <message>
        <source>Jusqu&apos;à huit serpents, un seul survivant — un jeu de Verdalon</source>
        <translation>Até oito cobras, só uma sobrevive — um jogo de Verdalon</translation>
    </message>
    <message>
        <source>&amp;Touches…</source>
        <translation>&amp;Teclas…</translation>
    </message>
    <message>
        <source>Le vert a les touches %1,%2,%3 et %4</source>
        <translation>O verde usa %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>Le bleu a les touches %1,%2,%3 et %4</source>
        <translation>O azul usa %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>Le bleu</source>
        <extracomment>A column&apos;s header in the keys dialog, over the blue snake&apos;s four keys (a header, not the start of a sentence).</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Le vert</source>
        <extracomment>A column&apos;s header in the keys dialog, over the green snake&apos;s four keys.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Haut</source>
        <extracomment>A row&apos;s header in the keys dialog: the direction its keys steer a snake.</extracomment>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Manette débranchée</source>
        <translation>Controle desconectado</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le haut. Échap annule.</source>
        <extracomment>The player clicked blue&apos;s &quot;up&quot; in the keys dialog: the next key pressed steers the blue snake up. Escape gives up the choice.</extracomment>
        <translation>Aperte a nova tecla que leva o azul para cima. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la gauche. Échap annule.</source>
        <translation>Aperte a nova tecla que leva o azul para a esquerda. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le bas. Échap annule.</source>
        <translation>Aperte a nova tecla que leva o azul para baixo. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la droite. Échap annule.</source>
        <translation>Aperte a nova tecla que leva o azul para a direita. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le haut. Échap annule.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Aperte a nova tecla que leva o verde para cima. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la gauche. Échap annule.</source>
        <translation>Aperte a nova tecla que leva o verde para a esquerda. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le bas. Échap annule.</source>
        <translation>Aperte a nova tecla que leva o verde para baixo. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la droite. Échap annule.</source>
        <translation>Aperte a nova tecla que leva o verde para a direita. Esc cancela.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le haut : les deux touches sont échangées.</source>
        <extracomment>The key just chosen (%1, its name, such as &quot;K&quot;) already steered the blue snake up: it now does what the key it replaces did, and the other way round.</extracomment>
        <translation>%1 já levava o azul para cima: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 já levava o azul para a esquerda: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le bas : les deux touches sont échangées.</source>
        <translation>%1 já levava o azul para baixo: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la droite : les deux touches sont échangées.</source>
        <translation>%1 já levava o azul para a direita: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le haut : les deux touches sont échangées.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>%1 já levava o verde para cima: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 já levava o verde para a esquerda: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le bas : les deux touches sont échangées.</source>
        <translation>%1 já levava o verde para baixo: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la droite : les deux touches sont échangées.</source>
        <translation>%1 já levava o verde para a direita: as duas teclas foram trocadas.</translation>
    </message>
    <message>
        <source>Cette version du jeu ne gère pas les manettes : seul le clavier dirige.</source>
        <extracomment>Below the keys: the game was built without controller support.</extracomment>
        <translation>Esta versão do jogo não suporta controles: só dá para jogar com o teclado.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0).</source>
        <extracomment>Below the keys: a controller is plugged in, but the library that reads controllers (SDL 2, Debian&apos;s package libsdl2-2.0-0) is not installed.</extracomment>
        <translation>Os controles não podem funcionar: falta o SDL 2 (pacote libsdl2-2.0-0).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 est trop ancien (il faut la version 2.24 ou plus récente).</source>
        <extracomment>Below the keys: the installed SDL 2 is older than the game needs.</extracomment>
        <translation>Os controles não podem funcionar: o SDL 2 é antigo demais (precisa da versão 2.24 ou mais nova).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 n&apos;a pas pu démarrer.</source>
        <extracomment>Below the keys: SDL 2 is there but failed to start.</extracomment>
        <translation>Os controles não podem funcionar: o SDL 2 não conseguiu iniciar.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : le système a refusé ce qu&apos;il leur faut.</source>
        <extracomment>Below the keys: the system refused the game what it needs to read controllers (a rare fault of the system, not of the player).</extracomment>
        <translation>Os controles não podem funcionar: o sistema negou o que eles precisam.</translation>
    </message>
    <message>
        <source>Une manette est branchée, mais tu n&apos;as pas le droit de la lire (%1) : ton compte doit faire partie du groupe « input ».</source>
        <extracomment>%1 is the controller&apos;s device file, such as /dev/input/js0; &quot;input&quot; is the name of the system&apos;s group, to keep as it is.</extracomment>
        <translation>Tem um controle conectado, mas você não tem permissão para lê-lo (%1): sua conta precisa estar no grupo “input”.</translation>
    </message>
    <message>
        <source>Manette du bleu : %1</source>
        <extracomment>Below the keys: the name of the controller that steers the blue snake, as its maker calls it (such as &quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Controle do azul: %1</translation>
    </message>
    <message>
        <source>Manette du vert : %1</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Controle do verde: %1</translation>
    </message>
    <message>
        <source>Aucune manette n&apos;est branchée. La première que tu branches dirige le bleu, la deuxième le vert.</source>
        <extracomment>Below the keys, when no controller is plugged in.</extracomment>
        <translation>Nenhum controle conectado. O primeiro que você conectar guia o azul; o segundo, o verde.</translation>
    </message>
    <message>
        <source>Clique sur une direction, puis appuie sur la nouvelle touche. Échap met toujours en pause.</source>
        <extracomment>Below the keys, while no direction waits for its key.</extracomment>
        <translation>Clique numa direção e aperte a nova tecla. Esc sempre pausa o jogo.</translation>
    </message>
    <message>
        <source>Entrée et Échap ne peuvent pas diriger un serpent. Choisis une autre touche.</source>
        <extracomment>Return and Escape work the keys dialog (and Escape pauses a round): they are refused.</extracomment>
        <translation>Enter e Esc não servem para guiar uma cobra. Escolha outra tecla.</translation>
    </message>
    <message>
        <source>Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) ne peut pas servir seule. Choisis une autre touche.</source>
        <extracomment>Refused: Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock, Num Lock, Scroll Lock.</extracomment>
        <translation>Uma tecla modificadora ou de travamento (Shift, Ctrl, Alt, Caps Lock…) sozinha não serve. Escolha outra tecla.</translation>
    </message>
    <message>
        <source>Cette touche ne tape rien sur ce clavier. Choisis une autre touche.</source>
        <extracomment>Refused: a key to which the keyboard&apos;s layout gives nothing to type.</extracomment>
        <translation>Essa tecla não digita nada neste teclado. Escolha outra tecla.</translation>
    </message>
    <message>
        <source>La manette du joueur bleu a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <extracomment>A controller was unplugged during a round; &quot;Reprendre&quot; is the main window&apos;s button that resumes the round: name it as that button reads.</extracomment>
        <translation>O controle do azul foi desconectado: o jogo está em pausa. Conecte-o de novo ou conecte outro e depois aperte Continuar.</translation>
    </message>
    <message>
        <source>La manette du joueur vert a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <translation>O controle do verde foi desconectado: o jogo está em pausa. Conecte-o de novo ou conecte outro e depois aperte Continuar.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages : le jeu n&apos;y touche pas, et tes choix ne seront pas gardés.</source>
        <translation>%1 é uma pasta, não um arquivo de configurações: o jogo não mexe nela, e suas escolhas não serão salvas.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas lire %1 : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>O jogo não consegue ler %1: ele deixa o arquivo como está, e suas escolhas não serão salvas.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier de réglages que le jeu sait lire : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>%1 não é um arquivo de configurações que o jogo saiba ler: ele o deixa como está, e suas escolhas não serão salvas.</translation>
    </message>
    <message>
        <source>Le disque où se trouve %1 est plein : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>O disco onde fica %1 está cheio: suas escolhas valem até você sair do jogo, mas não serão salvas.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas écrire %1 : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>O jogo não consegue gravar %1: suas escolhas valem até você sair do jogo, mas não serão salvas.</translation>
    </message>
    <message>
        <source>Réglages de &amp;départ</source>
        <translation>Configurações &amp;iniciais</translation>
    </message>
</context>
</TS>
