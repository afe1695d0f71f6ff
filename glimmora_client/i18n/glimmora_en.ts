<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AbandonSavedGameDialog</name>
    <message>
        <source>放弃保存的对局？</source>
        <translation>Abandon the saved game?</translation>
    </message>
    <message>
        <source>这局游戏将被删除，无法再继续。</source>
        <translation>This game will be deleted and cannot be continued.</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abandon</translation>
    </message>
</context>
<context>
    <name>BankBar</name>
    <message>
        <source>拿取: %1</source>
        <translation>Take: %1</translation>
    </message>
    <message>
        <source>%1，剩余 %2</source>
        <translation>%1, %2 left</translation>
    </message>
</context>
<context>
    <name>BotName</name>
    <message>
        <source>EASY</source>
        <translation>EASY</translation>
    </message>
    <message>
        <source>STD</source>
        <translation>STD</translation>
    </message>
    <message>
        <source>HARD</source>
        <translation>HARD</translation>
    </message>
    <message>
        <source>EXPERT</source>
        <translation>EXPERT</translation>
    </message>
    <message>
        <source>%1 BOT %2</source>
        <extracomment>A bot&apos;s name: its difficulty and its number among the bots.</extracomment>
        <translation>%1 BOT %2</translation>
    </message>
</context>
<context>
    <name>BotSetupDialog</name>
    <message>
        <source>电脑数量</source>
        <translation>Number of Bots</translation>
    </message>
    <message>
        <source>简单 (Easy)</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>标准 (Standard)</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>困难 (Hard)</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>大师 (Expert)</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>每回合时限</source>
        <translation>Time per Turn</translation>
    </message>
    <message>
        <source>不限时</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>新对局将取代保存的对局。</source>
        <translation>A new game replaces the saved one.</translation>
    </message>
    <message>
        <source>本地对局设置</source>
        <translation>Local Game Setup</translation>
    </message>
    <message>
        <source>玩家人数</source>
        <translation>Players Here</translation>
    </message>
    <message>
        <source>玩家 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>玩家 %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>电脑 %1</source>
        <translation>Bot %1</translation>
    </message>
</context>
<context>
    <name>CardDialog</name>
    <message>
        <source>购买</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>预留</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>The top card of the tier %1 pile, seen only by you once reserved</source>
        <extracomment>In the dialog of a tier&apos;s pile: the card reserved from it is seen by its holder alone.</extracomment>
        <translation>The top card of the tier %1 pile, seen only by you once reserved</translation>
    </message>
    <message>
        <source>Reserve from the pile</source>
        <translation>Reserve from the pile</translation>
    </message>
</context>
<context>
    <name>CompactOpponentCard</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
</context>
<context>
    <name>ConnectionOverlay</name>
    <message>
        <source>Server restarting, reconnecting…</source>
        <translation>Server restarting, reconnecting…</translation>
    </message>
    <message>
        <source>Connection to the server lost</source>
        <translation>Connection to the server lost</translation>
    </message>
    <message>
        <source>Reconnecting… (attempt %1)</source>
        <translation>Reconnecting… (attempt %1)</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnecting…</translation>
    </message>
    <message>
        <source>Your seat is kept; the game goes on when you are back.</source>
        <translation>Your seat is kept; the game goes on when you are back.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>BACK TO LOBBY</source>
        <translation>BACK TO LOBBY</translation>
    </message>
</context>
<context>
    <name>GameHUD</name>
    <message>
        <source>ROUND %1</source>
        <translation>ROUND %1</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>提示 (H)</source>
        <translation>Hint (H)</translation>
    </message>
    <message>
        <source>悔棋 (Ctrl+Z)</source>
        <translation>Take back (Ctrl+Z)</translation>
    </message>
    <message>
        <source>暂停 (P)</source>
        <translation>Pause (P)</translation>
    </message>
    <message>
        <source>离开对局</source>
        <translation>Leave game</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>GameLogPanel</name>
    <message>
        <source>GAME LOG</source>
        <translation>GAME LOG</translation>
    </message>
    <message>
        <source>Hide the game log (L)</source>
        <translation>Hide the game log (L)</translation>
    </message>
    <message>
        <source>Show the game log (L)</source>
        <translation>Show the game log (L)</translation>
    </message>
    <message>
        <source>Every move of the game will be told here.</source>
        <translation>Every move of the game will be told here.</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>已静音</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>声音已恢复</source>
        <translation>Sound on</translation>
    </message>
</context>
<context>
    <name>GemPalette</name>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>HandOverCover</name>
    <message>
        <source>请把屏幕交给 %1</source>
        <extracomment>Between two people&apos;s turns at one screen: whom to give the screen to.</extracomment>
        <translation>Pass to %1</translation>
    </message>
    <message>
        <source>其他玩家请不要看屏幕。</source>
        <translation>Everyone else, please look away from the screen.</translation>
    </message>
    <message>
        <source>我是 %1</source>
        <extracomment>The next person says they are at the screen; the table is shown to them.</extracomment>
        <translation>I&apos;m %1</translation>
    </message>
</context>
<context>
    <name>Invariant</name>
    <message>
        <source>GlimmoraMaster</source>
        <translation>GlimmoraMaster</translation>
    </message>
    <message>
        <source>GemCollector</source>
        <translation>GemCollector</translation>
    </message>
    <message>
        <source>NobleKing</source>
        <translation>NobleKing</translation>
    </message>
    <message>
        <source>Bot_Hard</source>
        <translation>Bot_Hard</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Rookie</translation>
    </message>
    <message>
        <source>GLIMMORA</source>
        <translation>GLIMMORA</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Glimmora Vellicor</source>
        <translation>Glimmora Vellicor</translation>
    </message>
    <message>
        <source>VELLICOR v3.2</source>
        <translation>VELLICOR v3.2</translation>
    </message>
    <message>
        <source>VELLICOR EDITION</source>
        <translation>VELLICOR EDITION</translation>
    </message>
    <message>
        <source>GLIMMORA VELLICOR</source>
        <translation>GLIMMORA VELLICOR</translation>
    </message>
    <message>
        <source>III</source>
        <translation>III</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Tab  Shift+Tab</source>
        <translation>Tab  Shift+Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>KeysSection</name>
    <message>
        <source>在银行、各级卡牌、贵族和你的预留卡之间移动</source>
        <translation>Move between the bank, the tiers of cards, the nobles and your reserved cards</translation>
    </message>
    <message>
        <source>在其中移动</source>
        <translation>Move within them</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>确认行动</source>
        <translation>Confirm the move</translation>
    </message>
    <message>
        <source>撤销选择</source>
        <translation>Undo the choice</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>悔棋</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>收起日志</source>
        <translation>Fold the log</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>关闭打开的内容，或离开对局</source>
        <translation>Close what is open, or leave the game</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>LeaderboardEntry</name>
    <message>
        <source>%1 PTS</source>
        <translation>%1 PTS</translation>
    </message>
</context>
<context>
    <name>LeaderboardPage</name>
    <message>
        <source>LEADERBOARD</source>
        <translation>LEADERBOARD</translation>
    </message>
</context>
<context>
    <name>LeaveDialog</name>
    <message>
        <source>退出游戏？</source>
        <translation>Quit Glimmora?</translation>
    </message>
    <message>
        <source>离开对局？</source>
        <translation>Leave the game?</translation>
    </message>
    <message>
        <source>你的座位会保留一段时间，可以回来继续。</source>
        <translation>Your seat is held for a while: you can come back to the game.</translation>
    </message>
    <message>
        <source>对局已保存，可在欢迎页继续。</source>
        <translation>The game is saved: continue it from the welcome page.</translation>
    </message>
    <message>
        <source>留下</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>LobbyPage</name>
    <message>
        <source>Multiplayer Lobby</source>
        <translation>Multiplayer Lobby</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server URL</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Connect to Server</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Create Room</translation>
    </message>
    <message>
        <source>Room ID</source>
        <translation>Room ID</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Room:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Room ID copied</source>
        <translation>Room ID copied</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>START GAME</translation>
    </message>
    <message>
        <source>Waiting for Host to start...</source>
        <translation>Waiting for Host to start...</translation>
    </message>
    <message>
        <source>Rejoin room %1</source>
        <translation>Rejoin room %1</translation>
    </message>
    <message>
        <source>Players (%1/4)</source>
        <translation>Players (%1/4)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (you)</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
</context>
<context>
    <name>LogEntry</name>
    <message>
        <source>R%1</source>
        <extracomment>The round a move was played in, in the game log.</extracomment>
        <translation>R%1</translation>
    </message>
    <message>
        <source>The game resumed</source>
        <translation>The game resumed</translation>
    </message>
    <message>
        <source>took</source>
        <translation>took</translation>
    </message>
    <message>
        <source>bought</source>
        <translation>bought</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reserved</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>for</source>
        <translation>for</translation>
    </message>
    <message>
        <source>for free</source>
        <translation>for free</translation>
    </message>
    <message>
        <source>+ noble</source>
        <extracomment>A noble came to the player in the same turn.</extracomment>
        <translation>+ noble</translation>
    </message>
    <message>
        <source>No one can move: the game ends</source>
        <translation>No one can move: the game ends</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>The game is over</translation>
    </message>
    <message>
        <source>reserved a tier %1 card from the pile</source>
        <translation>reserved a tier %1 card from the pile</translation>
    </message>
    <message>
        <source>悔棋：对局回到你的上一回合</source>
        <translation>Taken back to your last turn</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>开始游戏</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>玩法说明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>继续对局</source>
        <translation>Continue Game</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abandon</translation>
    </message>
</context>
<context>
    <name>NoblesColumn</name>
    <message>
        <source>NOBLES</source>
        <translation>NOBLES</translation>
    </message>
    <message>
        <source>Went to %1</source>
        <extracomment>A noble has just left the board for this player.</extracomment>
        <translation>Went to %1</translation>
    </message>
    <message>
        <source>贵族：%1 分</source>
        <translation>Noble: %1 points</translation>
    </message>
</context>
<context>
    <name>OpponentDetailOverlay</name>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Nobles:</source>
        <translation>Nobles:</translation>
    </message>
    <message>
        <source>Reserved Cards:</source>
        <translation>Reserved Cards:</translation>
    </message>
    <message>
        <source>No Reserved Cards</source>
        <translation>No Reserved Cards</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Resources:</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>已暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>回合计时已停止。</source>
        <translation>The turn clock is stopped.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>分数</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>红利</source>
        <translation>Bonuses</translation>
    </message>
    <message>
        <source>筹码</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>预留 (%1/3)</source>
        <translation>Reserved (%1/3)</translation>
    </message>
    <message>
        <source>预留卡：%1 分，%2 加成</source>
        <translation>Reserved card: %1 points, %2 bonus</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>How to Play</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>The goal</translation>
    </message>
    <message>
        <source>Collect gem tokens, use them to buy development cards, and win the favour of nobles. Cards and nobles bring prestige points: the first to reach &lt;b&gt;15 points&lt;/b&gt; ends the game.</source>
        <translation>Collect gem tokens, use them to buy development cards, and win the favour of nobles. Cards and nobles bring prestige points: the first to reach &lt;b&gt;15 points&lt;/b&gt; ends the game.</translation>
    </message>
    <message>
        <source>Your turn: one of four things</source>
        <translation>Your turn: one of four things</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt; Take three tokens of three different colours.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Take two tokens of one colour, only from a pile that holds four or more.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Reserve a card from the board and take a gold token.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Buy a card from the board or from your reserved cards.&lt;br&gt;Choose tokens in the bank and confirm with ✓; click a card to buy or reserve it.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; Take three tokens of three different colours.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Take two tokens of one colour, only from a pile that holds four or more.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Reserve a card from the board and take a gold token.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Buy a card from the board or from your reserved cards.&lt;br&gt;Choose tokens in the bank and confirm with ✓; click a card to buy or reserve it.</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>Gold and reserving</source>
        <translation>Gold and reserving</translation>
    </message>
    <message>
        <source>Gold is a wildcard: it pays for a token of any colour. The only way to get gold is to reserve a card: it goes to your hand, where only you can buy it later, and a gold token comes with it while the bank has one. You may hold at most &lt;b&gt;three reserved cards&lt;/b&gt;.</source>
        <translation>Gold is a wildcard: it pays for a token of any colour. The only way to get gold is to reserve a card: it goes to your hand, where only you can buy it later, and a gold token comes with it while the bank has one. You may hold at most &lt;b&gt;three reserved cards&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Bonuses are discounts</source>
        <translation>Bonuses are discounts</translation>
    </message>
    <message>
        <source>Every card you own gives a permanent bonus of the colour in its corner: each bonus pays one token of that colour for every later purchase. Cards bought with bonuses can cost no tokens at all. A card you can pay for now has a green frame.</source>
        <translation>Every card you own gives a permanent bonus of the colour in its corner: each bonus pays one token of that colour for every later purchase. Cards bought with bonuses can cost no tokens at all. A card you can pay for now has a green frame.</translation>
    </message>
    <message>
        <source>Nobles</source>
        <translation>Nobles</translation>
    </message>
    <message>
        <source>A noble asks for bonuses, not tokens. At the end of your turn, when your bonuses meet a noble&apos;s demand, the noble visits you and brings its points; at most one noble visits in one turn.</source>
        <translation>A noble asks for bonuses, not tokens. At the end of your turn, when your bonuses meet a noble&apos;s demand, the noble visits you and brings its points; at most one noble visits in one turn.</translation>
    </message>
    <message>
        <source>The end and the winner</source>
        <translation>The end and the winner</translation>
    </message>
    <message>
        <source>When a player reaches 15 points the round is played to its end, so that everyone has had the same number of turns. Then the player with the most points wins; on a tie, the one who bought fewer cards. A turn that runs out of time passes.</source>
        <translation>When a player reaches 15 points the round is played to its end, so that everyone has had the same number of turns. Then the player with the most points wins; on a tie, the one who bought fewer cards. A turn that runs out of time passes.</translation>
    </message>
    <message>
        <source>A pair of one colour can only be taken from a pile of four or more tokens, and never gold. A take may not leave you with more than &lt;b&gt;ten tokens&lt;/b&gt;. The gold that comes with a reserved card is given even past ten; with more than ten you can take no tokens until you spend some on a card.</source>
        <translation>A pair of one colour can only be taken from a pile of four or more tokens, and never gold. A take may not leave you with more than &lt;b&gt;ten tokens&lt;/b&gt;. The gold that comes with a reserved card is given even past ten; with more than ten you can take no tokens until you spend some on a card.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>Enable Animations</source>
        <translation>Enable Animations</translation>
    </message>
    <message>
        <source>Particles and visual flair</source>
        <translation>Particles and visual flair</translation>
    </message>
    <message>
        <source>Gem Shapes</source>
        <translation>Gem Shapes</translation>
    </message>
    <message>
        <source>A shape on each gem colour, to tell gems apart without colour</source>
        <translation>A shape on each gem colour, to tell gems apart without colour</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Music Volume</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Sound Effects</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>GAMEPLAY</translation>
    </message>
    <message>
        <source>Turn Duration</source>
        <translation>Turn Duration</translation>
    </message>
    <message>
        <source>Time limit per turn (Single Player / Host)</source>
        <translation>Time limit per turn (Single Player / Host)</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>APP THEME</source>
        <translation>APP THEME</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Texts of every screen, changed at once</source>
        <translation>Texts of every screen, changed at once</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETWORK</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ABOUT</translation>
    </message>
    <message>
        <source>Version 3.2.0 (Alpha)</source>
        <translation>Version 3.2.0 (Alpha)</translation>
    </message>
    <message>
        <source>Turn Alert</source>
        <translation>Turn Alert</translation>
    </message>
    <message>
        <source>Flash the taskbar when your turn comes while the window is in the background</source>
        <translation>Flash the taskbar when your turn comes while the window is in the background</translation>
    </message>
</context>
<context>
    <name>SetupRules</name>
    <message>
        <source>一局需要 2 到 4 个座位，至少一位玩家</source>
        <translation>A game needs 2 to 4 seats and at least one player</translation>
    </message>
    <message>
        <source>玩家 %1 需要一个名字</source>
        <extracomment>%1 is the player&apos;s seat number.</extracomment>
        <translation>Player %1 needs a name</translation>
    </message>
    <message>
        <source>玩家 %1 的名字超过 %2 个字</source>
        <extracomment>%1 is the player&apos;s seat number, %2 the longest name allowed.</extracomment>
        <translation>Player %1&apos;s name is longer than %2 characters</translation>
    </message>
    <message>
        <source>两位玩家不能同名：%1</source>
        <translation>Two players cannot both be called %1</translation>
    </message>
</context>
<context>
    <name>StandingsTable</name>
    <message>
        <source>RANK</source>
        <translation>RANK</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>PLAYER</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>CARDS</source>
        <translation>CARDS</translation>
    </message>
    <message>
        <source>NOBLES</source>
        <translation>NOBLES</translation>
    </message>
</context>
<context>
    <name>TierBlock</name>
    <message>
        <source>in the pile</source>
        <extracomment>Under the number of cards left in a tier&apos;s pile.</extracomment>
        <translation>in the pile</translation>
    </message>
    <message>
        <source>pile empty</source>
        <translation>pile empty</translation>
    </message>
    <message>
        <source>第 %1 级牌堆，剩余 %2 张</source>
        <translation>Tier %1 pile, %2 cards left</translation>
    </message>
    <message>
        <source>卡牌：%1 分，%2 加成</source>
        <translation>Card: %1 points, %2 bonus</translation>
    </message>
</context>
<context>
    <name>VictoryPage</name>
    <message>
        <source>VICTORY!</source>
        <translation>VICTORY!</translation>
    </message>
    <message>
        <source>%1 Points</source>
        <translation>%1 Points</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>PLAY AGAIN</translation>
    </message>
    <message>
        <source>RETURN TO ROOM</source>
        <translation>RETURN TO ROOM</translation>
    </message>
    <message>
        <source>MAIN MENU</source>
        <translation>MAIN MENU</translation>
    </message>
    <message>
        <source>悔棋次数：%1 · 使用提示：%2</source>
        <translation>Moves taken back: %1 · Hints used: %2</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>请输入您的昵称</source>
        <translation>Enter your nickname</translation>
    </message>
    <message>
        <source>单人游戏 (vs AI)</source>
        <translation>Single Player (vs AI)</translation>
    </message>
    <message>
        <source>多人大厅</source>
        <translation>Multiplayer Lobby</translation>
    </message>
    <message>
        <source>玩法说明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>上次保存的对局无法读取，已另存一份，不会覆盖。</source>
        <translation>The saved game could not be read. It was set aside, not overwritten; a new game can begin.</translation>
    </message>
    <message>
        <source>继续对局</source>
        <translation>Continue Game</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abandon</translation>
    </message>
</context>
<context>
    <name>glimmora::GameConnection</name>
    <message>
        <source>Connection closed</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconnected</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Connection lost: %1</translation>
    </message>
</context>
<context>
    <name>glimmora::GameHint</name>
    <message>
        <source>暂时没有提示</source>
        <translation>No hint right now</translation>
    </message>
    <message>
        <source>提示：拿取亮起的宝石</source>
        <translation>Hint: take the lit tokens</translation>
    </message>
    <message>
        <source>提示：购买亮起的卡牌</source>
        <translation>Hint: buy the lit card</translation>
    </message>
    <message>
        <source>提示：购买亮起的预留卡</source>
        <translation>Hint: buy the lit reserved card</translation>
    </message>
    <message>
        <source>提示：预留亮起的卡牌</source>
        <translation>Hint: reserve the lit card</translation>
    </message>
    <message>
        <source>提示：从亮起的牌堆预留</source>
        <translation>Hint: reserve from the lit pile</translation>
    </message>
    <message>
        <source>提示：本回合只能跳过</source>
        <translation>Hint: you can only pass this turn</translation>
    </message>
</context>
<context>
    <name>glimmora::GameSelection</name>
    <message>
        <source>请先选择筹码或卡牌</source>
        <translation>Choose tokens or a card first</translation>
    </message>
    <message>
        <source>Action Failed: %1</source>
        <translation>Action Failed: %1</translation>
    </message>
    <message>
        <source>Not your turn!</source>
        <translation>Not your turn!</translation>
    </message>
    <message>
        <source>黄金筹码不能直接拿取，必须通过&apos;预留卡牌&apos;获得</source>
        <translation>Gold cannot be taken directly: it comes only with a reserved card</translation>
    </message>
    <message>
        <source>该筹码已无剩余</source>
        <translation>No tokens of that colour are left</translation>
    </message>
    <message>
        <source>最多只能拿3枚不同筹码，或2枚同色筹码</source>
        <translation>Take at most 3 tokens of different colours, or 2 of one colour</translation>
    </message>
</context>
<context>
    <name>glimmora::LobbyPageState</name>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connected as %1</source>
        <translation>Connected as %1</translation>
    </message>
    <message>
        <source>Room Created: %1. Waiting for players...</source>
        <translation>Room Created: %1. Waiting for players...</translation>
    </message>
    <message>
        <source>Joined Room: %1. Waiting for host...</source>
        <translation>Joined Room: %1. Waiting for host...</translation>
    </message>
    <message>
        <source>You are now the host of room %1. Start when everyone is here.</source>
        <translation>You are now the host of room %1. Start when everyone is here.</translation>
    </message>
    <message>
        <source>You are now the host</source>
        <translation>You are now the host</translation>
    </message>
    <message>
        <source>The game in room %1 has finished</source>
        <translation>The game in room %1 has finished</translation>
    </message>
    <message>
        <source>Connection Error: %1</source>
        <translation>Connection Error: %1</translation>
    </message>
    <message>
        <source>Invalid URL: %1. A server address starts with ws:// or wss://, as in ws://localhost:8080</source>
        <translation>Invalid URL: %1. A server address starts with ws:// or wss://, as in ws://localhost:8080</translation>
    </message>
</context>
<context>
    <name>glimmora::RuleMessages</name>
    <message>
        <source>The game is not in play</source>
        <translation>The game is not in play</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>It is not your turn</translation>
    </message>
    <message>
        <source>That card is no longer on the board</source>
        <translation>That card is no longer on the board</translation>
    </message>
    <message>
        <source>That card is not one of your reserved cards</source>
        <translation>That card is not one of your reserved cards</translation>
    </message>
    <message>
        <source>You already hold three reserved cards</source>
        <translation>You already hold three reserved cards</translation>
    </message>
    <message>
        <source>Only a card on the board can be reserved</source>
        <translation>Only a card on the board can be reserved</translation>
    </message>
    <message>
        <source>A take may not leave you with more than ten tokens</source>
        <translation>A take may not leave you with more than ten tokens</translation>
    </message>
    <message>
        <source>Gold comes only with a reserved card</source>
        <translation>Gold comes only with a reserved card</translation>
    </message>
    <message>
        <source>Two of one colour come only from a pile of four or more</source>
        <translation>Two of one colour come only from a pile of four or more</translation>
    </message>
    <message>
        <source>Take three different colours or two of one colour</source>
        <translation>Take three different colours or two of one colour</translation>
    </message>
    <message>
        <source>The tier %1 pile is empty</source>
        <translation>The tier %1 pile is empty</translation>
    </message>
    <message>
        <source>No tokens of that colour are left</source>
        <translation>No tokens of that colour are left</translation>
    </message>
    <message>
        <source>You cannot pay for this card</source>
        <translation>You cannot pay for this card</translation>
    </message>
    <message>
        <source>This move is not allowed</source>
        <translation>This move is not allowed</translation>
    </message>
</context>
<context>
    <name>glimmora::SavedGameOffer</name>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>大师</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the names in a saved game&apos;s summary.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>第 %1 轮</source>
        <extracomment>The saved game&apos;s round, first in its summary.</extracomment>
        <translation>Round %1</translation>
    </message>
    <message numerus="yes">
        <source>%n 个电脑：%1</source>
        <extracomment>A saved game&apos;s bots and their difficulties: &quot;3 bots: Hard&quot;, &quot;2 bots: Easy, Hard&quot;.</extracomment>
        <translation>
            <numerusform>%n bot: %1</numerusform>
            <numerusform>%n bots: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimmora::ServerReachabilityCheck</name>
    <message>
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Success: Server Reachable!</source>
        <translation>Success: Server Reachable!</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
</context>
</TS>
