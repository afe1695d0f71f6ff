<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AbandonSavedGameDialog</name>
    <message>
        <source>放弃保存的对局？</source>
        <translation>放弃保存的对局？</translation>
    </message>
    <message>
        <source>这局游戏将被删除，无法再继续。</source>
        <translation>这局游戏将被删除，无法再继续。</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>BankBar</name>
    <message>
        <source>拿取: %1</source>
        <translation>拿取：%1</translation>
    </message>
    <message>
        <source>%1，剩余 %2</source>
        <translation>%1，剩余 %2</translation>
    </message>
</context>
<context>
    <name>BotName</name>
    <message>
        <source>EASY</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>STD</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>HARD</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>EXPERT</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>%1 BOT %2</source>
        <extracomment>A bot&apos;s name: its difficulty and its number among the bots.</extracomment>
        <translation>%1电脑 %2</translation>
    </message>
</context>
<context>
    <name>BotSetupDialog</name>
    <message>
        <source>电脑数量</source>
        <translation>电脑数量</translation>
    </message>
    <message>
        <source>简单 (Easy)</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>标准 (Standard)</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>困难 (Hard)</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>大师 (Expert)</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>每回合时限</source>
        <translation>每回合时限</translation>
    </message>
    <message>
        <source>不限时</source>
        <translation>不限时</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>新对局将取代保存的对局。</source>
        <translation>新对局将取代保存的对局。</translation>
    </message>
    <message>
        <source>本地对局设置</source>
        <translation>本地对局设置</translation>
    </message>
    <message>
        <source>玩家人数</source>
        <translation>玩家人数</translation>
    </message>
    <message>
        <source>玩家 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>玩家 %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>电脑 %1</source>
        <translation>电脑 %1</translation>
    </message>
</context>
<context>
    <name>CardDialog</name>
    <message>
        <source>购买</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>预留</source>
        <translation>预留</translation>
    </message>
    <message>
        <source>The top card of the tier %1 pile, seen only by you once reserved</source>
        <extracomment>In the dialog of a tier&apos;s pile: the card reserved from it is seen by its holder alone.</extracomment>
        <translation>第 %1 级牌堆的顶牌，预留后只有你能看到</translation>
    </message>
    <message>
        <source>Reserve from the pile</source>
        <translation>从牌堆预留</translation>
    </message>
</context>
<context>
    <name>CompactOpponentCard</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>ConnectionOverlay</name>
    <message>
        <source>Server restarting, reconnecting…</source>
        <translation>服务器正在重启，正在重新连接……</translation>
    </message>
    <message>
        <source>Connection to the server lost</source>
        <translation>与服务器的连接已断开</translation>
    </message>
    <message>
        <source>Reconnecting… (attempt %1)</source>
        <translation>正在重新连接……（第 %1 次尝试）</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>正在重新连接……</translation>
    </message>
    <message>
        <source>Your seat is kept; the game goes on when you are back.</source>
        <translation>你的座位已保留，回来后游戏继续。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>BACK TO LOBBY</source>
        <translation>返回大厅</translation>
    </message>
</context>
<context>
    <name>GameHUD</name>
    <message>
        <source>ROUND %1</source>
        <translation>第 %1 轮</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>提示 (H)</source>
        <translation>提示 (H)</translation>
    </message>
    <message>
        <source>悔棋 (Ctrl+Z)</source>
        <translation>悔棋 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>暂停 (P)</source>
        <translation>暂停 (P)</translation>
    </message>
    <message>
        <source>离开对局</source>
        <translation>离开对局</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>GameLogPanel</name>
    <message>
        <source>GAME LOG</source>
        <translation>对局记录</translation>
    </message>
    <message>
        <source>Hide the game log (L)</source>
        <translation>收起对局记录（L 键）</translation>
    </message>
    <message>
        <source>Show the game log (L)</source>
        <translation>展开对局记录（L 键）</translation>
    </message>
    <message>
        <source>Every move of the game will be told here.</source>
        <translation>对局中的每一步都会记录在这里。</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>已静音</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>声音已恢复</source>
        <translation>声音已恢复</translation>
    </message>
</context>
<context>
    <name>GemPalette</name>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>红</source>
        <translation>红</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>金</source>
        <translation>金</translation>
    </message>
</context>
<context>
    <name>HandOverCover</name>
    <message>
        <source>请把屏幕交给 %1</source>
        <extracomment>Between two people&apos;s turns at one screen: whom to give the screen to.</extracomment>
        <translation>请把屏幕交给 %1</translation>
    </message>
    <message>
        <source>其他玩家请不要看屏幕。</source>
        <translation>其他玩家请不要看屏幕。</translation>
    </message>
    <message>
        <source>我是 %1</source>
        <extracomment>The next person says they are at the screen; the table is shown to them.</extracomment>
        <translation>我是 %1</translation>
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
        <translation>在银行、各级卡牌、贵族和你的预留卡之间移动</translation>
    </message>
    <message>
        <source>在其中移动</source>
        <translation>在其中移动</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>确认行动</source>
        <translation>确认行动</translation>
    </message>
    <message>
        <source>撤销选择</source>
        <translation>撤销选择</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>悔棋</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>收起日志</source>
        <translation>收起日志</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>关闭打开的内容，或离开对局</source>
        <translation>关闭打开的内容，或离开对局</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>键盘</translation>
    </message>
</context>
<context>
    <name>LeaderboardEntry</name>
    <message>
        <source>%1 PTS</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>LeaderboardPage</name>
    <message>
        <source>LEADERBOARD</source>
        <translation>排行榜</translation>
    </message>
</context>
<context>
    <name>LeaveDialog</name>
    <message>
        <source>退出游戏？</source>
        <translation>退出游戏？</translation>
    </message>
    <message>
        <source>离开对局？</source>
        <translation>离开对局？</translation>
    </message>
    <message>
        <source>你的座位会保留一段时间，可以回来继续。</source>
        <translation>你的座位会保留一段时间，可以回来继续。</translation>
    </message>
    <message>
        <source>对局已保存，可在欢迎页继续。</source>
        <translation>对局已保存，可在欢迎页继续。</translation>
    </message>
    <message>
        <source>留下</source>
        <translation>留下</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>LobbyPage</name>
    <message>
        <source>Multiplayer Lobby</source>
        <translation>多人大厅</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>连接服务器</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>创建房间</translation>
    </message>
    <message>
        <source>Room ID</source>
        <translation>房间号</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>房间：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Room ID copied</source>
        <translation>房间号已复制</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Waiting for Host to start...</source>
        <translation>等待房主开始游戏……</translation>
    </message>
    <message>
        <source>Rejoin room %1</source>
        <translation>重新加入房间 %1</translation>
    </message>
    <message>
        <source>Players (%1/4)</source>
        <translation>玩家（%1/4）</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1（你）</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>房主</translation>
    </message>
</context>
<context>
    <name>LogEntry</name>
    <message>
        <source>R%1</source>
        <extracomment>The round a move was played in, in the game log.</extracomment>
        <translation>第%1轮</translation>
    </message>
    <message>
        <source>The game resumed</source>
        <translation>对局已恢复</translation>
    </message>
    <message>
        <source>took</source>
        <translation>拿取</translation>
    </message>
    <message>
        <source>bought</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>预留</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>for</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>for free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>+ noble</source>
        <extracomment>A noble came to the player in the same turn.</extracomment>
        <translation>+ 贵族</translation>
    </message>
    <message>
        <source>No one can move: the game ends</source>
        <translation>无人可以行动：游戏结束</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>reserved a tier %1 card from the pile</source>
        <translation>从牌堆预留了一张第 %1 级卡牌</translation>
    </message>
    <message>
        <source>悔棋：对局回到你的上一回合</source>
        <translation>悔棋：对局回到你的上一回合</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>开始游戏</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>玩法说明</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>继续对局</source>
        <translation>继续对局</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>NoblesColumn</name>
    <message>
        <source>NOBLES</source>
        <translation>贵族</translation>
    </message>
    <message>
        <source>Went to %1</source>
        <extracomment>A noble has just left the board for this player.</extracomment>
        <translation>拜访了 %1</translation>
    </message>
    <message>
        <source>贵族：%1 分</source>
        <translation>贵族：%1 分</translation>
    </message>
</context>
<context>
    <name>OpponentDetailOverlay</name>
    <message>
        <source>Score: %1</source>
        <translation>分数：%1</translation>
    </message>
    <message>
        <source>Nobles:</source>
        <translation>贵族：</translation>
    </message>
    <message>
        <source>Reserved Cards:</source>
        <translation>预留卡牌：</translation>
    </message>
    <message>
        <source>No Reserved Cards</source>
        <translation>没有预留卡牌</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>资源：</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>已暂停</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>回合计时已停止。</source>
        <translation>回合计时已停止。</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>分数</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>红利</source>
        <translation>红利</translation>
    </message>
    <message>
        <source>筹码</source>
        <translation>筹码</translation>
    </message>
    <message>
        <source>预留 (%1/3)</source>
        <translation>预留（%1/3）</translation>
    </message>
    <message>
        <source>预留卡：%1 分，%2 加成</source>
        <translation>预留卡：%1 分，%2 加成</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Collect gem tokens, use them to buy development cards, and win the favour of nobles. Cards and nobles bring prestige points: the first to reach &lt;b&gt;15 points&lt;/b&gt; ends the game.</source>
        <translation>收集宝石筹码，用它们购买发展卡，并赢得贵族的青睐。卡牌和贵族带来声望分：最先达到&lt;b&gt;15 分&lt;/b&gt;的玩家让游戏进入终局。</translation>
    </message>
    <message>
        <source>Your turn: one of four things</source>
        <translation>你的回合：四选一</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt; Take three tokens of three different colours.&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Take two tokens of one colour, only from a pile that holds four or more.&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Reserve a card from the board and take a gold token.&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Buy a card from the board or from your reserved cards.&lt;br&gt;Choose tokens in the bank and confirm with ✓; click a card to buy or reserve it.</source>
        <translation>&lt;b&gt;1.&lt;/b&gt; 拿取三枚不同颜色的筹码。&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; 拿取两枚同色筹码，只能从剩余四枚或更多的那一堆中拿。&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; 从桌面预留一张卡牌，并拿取一枚黄金筹码。&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; 购买桌面上或你预留的一张卡牌。&lt;br&gt;在筹码区选择筹码后点 ✓ 确认；点击卡牌即可购买或预留。</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>筹码</translation>
    </message>
    <message>
        <source>Gold and reserving</source>
        <translation>黄金与预留</translation>
    </message>
    <message>
        <source>Gold is a wildcard: it pays for a token of any colour. The only way to get gold is to reserve a card: it goes to your hand, where only you can buy it later, and a gold token comes with it while the bank has one. You may hold at most &lt;b&gt;three reserved cards&lt;/b&gt;.</source>
        <translation>黄金是万能筹码：可以当作任何颜色支付。得到黄金的唯一方法是预留卡牌：卡牌进入你的手中，之后只有你能购买它；只要银行还有黄金，就会随之得到一枚。你最多持有&lt;b&gt;三张预留卡牌&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Bonuses are discounts</source>
        <translation>红利就是折扣</translation>
    </message>
    <message>
        <source>Every card you own gives a permanent bonus of the colour in its corner: each bonus pays one token of that colour for every later purchase. Cards bought with bonuses can cost no tokens at all. A card you can pay for now has a green frame.</source>
        <translation>你拥有的每张卡牌都会给出角上颜色的永久红利：每个红利在之后的每次购买中抵付一枚该颜色的筹码。靠红利购买的卡牌甚至可以不花一枚筹码。你现在买得起的卡牌带有绿色边框。</translation>
    </message>
    <message>
        <source>Nobles</source>
        <translation>贵族</translation>
    </message>
    <message>
        <source>A noble asks for bonuses, not tokens. At the end of your turn, when your bonuses meet a noble&apos;s demand, the noble visits you and brings its points; at most one noble visits in one turn.</source>
        <translation>贵族看的是红利，而不是筹码。在你的回合结束时，若你的红利满足某位贵族的要求，这位贵族就会拜访你并带来分数；一个回合最多只有一位贵族拜访。</translation>
    </message>
    <message>
        <source>The end and the winner</source>
        <translation>终局与胜者</translation>
    </message>
    <message>
        <source>When a player reaches 15 points the round is played to its end, so that everyone has had the same number of turns. Then the player with the most points wins; on a tie, the one who bought fewer cards. A turn that runs out of time passes.</source>
        <translation>当有玩家达到 15 分时，本轮会继续进行到结束，让每位玩家的回合数相同。然后分数最高的玩家获胜；若平分，则购买卡牌较少的玩家获胜。超时的回合视为跳过。</translation>
    </message>
    <message>
        <source>A pair of one colour can only be taken from a pile of four or more tokens, and never gold. A take may not leave you with more than &lt;b&gt;ten tokens&lt;/b&gt;. The gold that comes with a reserved card is given even past ten; with more than ten you can take no tokens until you spend some on a card.</source>
        <translation>两枚同色筹码只能从四枚或更多的一堆中拿，黄金永远不能直接拿。拿取后手中的筹码不能超过&lt;b&gt;十枚&lt;/b&gt;。预留卡牌附带的黄金即使超过十枚也照样给你；持有超过十枚时，你不能再拿筹码，直到购买卡牌花掉一些为止。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Enable Animations</source>
        <translation>启用动画</translation>
    </message>
    <message>
        <source>Particles and visual flair</source>
        <translation>粒子与视觉特效</translation>
    </message>
    <message>
        <source>Gem Shapes</source>
        <translation>宝石形状</translation>
    </message>
    <message>
        <source>A shape on each gem colour, to tell gems apart without colour</source>
        <translation>每种宝石颜色带一个形状，不靠颜色也能分辨宝石</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Turn Duration</source>
        <translation>回合时长</translation>
    </message>
    <message>
        <source>Time limit per turn (Single Player / Host)</source>
        <translation>每回合的时间限制（单人游戏 / 房主）</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>APP THEME</source>
        <translation>应用主题</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Texts of every screen, changed at once</source>
        <translation>所有界面的文字，立即生效</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version 3.2.0 (Alpha)</source>
        <translation>版本 3.2.0（测试版）</translation>
    </message>
    <message>
        <source>Turn Alert</source>
        <translation>回合提醒</translation>
    </message>
    <message>
        <source>Flash the taskbar when your turn comes while the window is in the background</source>
        <translation>窗口在后台时轮到你，任务栏会闪烁提醒</translation>
    </message>
</context>
<context>
    <name>SetupRules</name>
    <message>
        <source>一局需要 2 到 4 个座位，至少一位玩家</source>
        <translation>一局需要 2 到 4 个座位，至少一位玩家</translation>
    </message>
    <message>
        <source>玩家 %1 需要一个名字</source>
        <extracomment>%1 is the player&apos;s seat number.</extracomment>
        <translation>玩家 %1 需要一个名字</translation>
    </message>
    <message>
        <source>玩家 %1 的名字超过 %2 个字</source>
        <extracomment>%1 is the player&apos;s seat number, %2 the longest name allowed.</extracomment>
        <translation>玩家 %1 的名字超过 %2 个字</translation>
    </message>
    <message>
        <source>两位玩家不能同名：%1</source>
        <translation>两位玩家不能同名：%1</translation>
    </message>
</context>
<context>
    <name>StandingsTable</name>
    <message>
        <source>RANK</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>CARDS</source>
        <translation>卡牌</translation>
    </message>
    <message>
        <source>NOBLES</source>
        <translation>贵族</translation>
    </message>
</context>
<context>
    <name>TierBlock</name>
    <message>
        <source>in the pile</source>
        <extracomment>Under the number of cards left in a tier&apos;s pile.</extracomment>
        <translation>牌堆剩余</translation>
    </message>
    <message>
        <source>pile empty</source>
        <translation>牌堆已空</translation>
    </message>
    <message>
        <source>第 %1 级牌堆，剩余 %2 张</source>
        <translation>第 %1 级牌堆，剩余 %2 张</translation>
    </message>
    <message>
        <source>卡牌：%1 分，%2 加成</source>
        <translation>卡牌：%1 分，%2 加成</translation>
    </message>
</context>
<context>
    <name>VictoryPage</name>
    <message>
        <source>VICTORY!</source>
        <translation>胜利！</translation>
    </message>
    <message>
        <source>%1 Points</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>再来一局</translation>
    </message>
    <message>
        <source>RETURN TO ROOM</source>
        <translation>返回房间</translation>
    </message>
    <message>
        <source>MAIN MENU</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>悔棋次数：%1 · 使用提示：%2</source>
        <translation>悔棋次数：%1 · 使用提示：%2</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>请输入您的昵称</source>
        <translation>请输入您的昵称</translation>
    </message>
    <message>
        <source>单人游戏 (vs AI)</source>
        <translation>单人游戏（人机对战）</translation>
    </message>
    <message>
        <source>多人大厅</source>
        <translation>多人大厅</translation>
    </message>
    <message>
        <source>玩法说明</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>上次保存的对局无法读取，已另存一份，不会覆盖。</source>
        <translation>上次保存的对局无法读取，已另存一份，不会覆盖。</translation>
    </message>
    <message>
        <source>继续对局</source>
        <translation>继续对局</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>glimmora::GameConnection</name>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>已重新连接</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>连接已断开：%1</translation>
    </message>
</context>
<context>
    <name>glimmora::GameHint</name>
    <message>
        <source>暂时没有提示</source>
        <translation>暂时没有提示</translation>
    </message>
    <message>
        <source>提示：拿取亮起的宝石</source>
        <translation>提示：拿取亮起的宝石</translation>
    </message>
    <message>
        <source>提示：购买亮起的卡牌</source>
        <translation>提示：购买亮起的卡牌</translation>
    </message>
    <message>
        <source>提示：购买亮起的预留卡</source>
        <translation>提示：购买亮起的预留卡</translation>
    </message>
    <message>
        <source>提示：预留亮起的卡牌</source>
        <translation>提示：预留亮起的卡牌</translation>
    </message>
    <message>
        <source>提示：从亮起的牌堆预留</source>
        <translation>提示：从亮起的牌堆预留</translation>
    </message>
    <message>
        <source>提示：本回合只能跳过</source>
        <translation>提示：本回合只能跳过</translation>
    </message>
</context>
<context>
    <name>glimmora::GameSelection</name>
    <message>
        <source>请先选择筹码或卡牌</source>
        <translation>请先选择筹码或卡牌</translation>
    </message>
    <message>
        <source>Action Failed: %1</source>
        <translation>操作失败：%1</translation>
    </message>
    <message>
        <source>Not your turn!</source>
        <translation>还没轮到你！</translation>
    </message>
    <message>
        <source>黄金筹码不能直接拿取，必须通过&apos;预留卡牌&apos;获得</source>
        <translation>黄金筹码不能直接拿取，必须通过&apos;预留卡牌&apos;获得</translation>
    </message>
    <message>
        <source>该筹码已无剩余</source>
        <translation>该筹码已无剩余</translation>
    </message>
    <message>
        <source>最多只能拿3枚不同筹码，或2枚同色筹码</source>
        <translation>最多只能拿3枚不同筹码，或2枚同色筹码</translation>
    </message>
</context>
<context>
    <name>glimmora::LobbyPageState</name>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接……</translation>
    </message>
    <message>
        <source>Connected as %1</source>
        <translation>已连接，玩家：%1</translation>
    </message>
    <message>
        <source>Room Created: %1. Waiting for players...</source>
        <translation>房间已创建：%1。等待玩家加入……</translation>
    </message>
    <message>
        <source>Joined Room: %1. Waiting for host...</source>
        <translation>已加入房间：%1。等待房主开始……</translation>
    </message>
    <message>
        <source>You are now the host of room %1. Start when everyone is here.</source>
        <translation>你现在是房间 %1 的房主，人齐后即可开始。</translation>
    </message>
    <message>
        <source>You are now the host</source>
        <translation>你现在是房主</translation>
    </message>
    <message>
        <source>The game in room %1 has finished</source>
        <translation>房间 %1 的游戏已经结束</translation>
    </message>
    <message>
        <source>Connection Error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <source>Invalid URL: %1. A server address starts with ws:// or wss://, as in ws://localhost:8080</source>
        <translation>无效的地址：%1。服务器地址以 ws:// 或 wss:// 开头，例如 ws://localhost:8080</translation>
    </message>
</context>
<context>
    <name>glimmora::RuleMessages</name>
    <message>
        <source>The game is not in play</source>
        <translation>游戏不在进行中</translation>
    </message>
    <message>
        <source>It is not your turn</source>
        <translation>还没轮到你</translation>
    </message>
    <message>
        <source>That card is no longer on the board</source>
        <translation>这张卡牌已不在桌面上</translation>
    </message>
    <message>
        <source>That card is not one of your reserved cards</source>
        <translation>这张卡牌不在你的预留卡牌中</translation>
    </message>
    <message>
        <source>You already hold three reserved cards</source>
        <translation>你已经预留了三张卡牌</translation>
    </message>
    <message>
        <source>Only a card on the board can be reserved</source>
        <translation>只能预留桌面上的卡牌</translation>
    </message>
    <message>
        <source>A take may not leave you with more than ten tokens</source>
        <translation>拿取后手中的筹码不能超过十枚</translation>
    </message>
    <message>
        <source>Gold comes only with a reserved card</source>
        <translation>黄金只能通过预留卡牌获得</translation>
    </message>
    <message>
        <source>Two of one colour come only from a pile of four or more</source>
        <translation>同色两枚只能从剩余四枚或更多的一堆中拿</translation>
    </message>
    <message>
        <source>Take three different colours or two of one colour</source>
        <translation>请拿三枚不同颜色的筹码，或两枚同色筹码</translation>
    </message>
    <message>
        <source>The tier %1 pile is empty</source>
        <translation>第 %1 级牌堆已空</translation>
    </message>
    <message>
        <source>No tokens of that colour are left</source>
        <translation>该颜色的筹码已无剩余</translation>
    </message>
    <message>
        <source>You cannot pay for this card</source>
        <translation>你付不起这张卡牌</translation>
    </message>
    <message>
        <source>This move is not allowed</source>
        <translation>这一步不被允许</translation>
    </message>
</context>
<context>
    <name>glimmora::SavedGameOffer</name>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>大师</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the names in a saved game&apos;s summary.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>第 %1 轮</source>
        <extracomment>The saved game&apos;s round, first in its summary.</extracomment>
        <translation>第 %1 轮</translation>
    </message>
    <message numerus="yes">
        <source>%n 个电脑：%1</source>
        <extracomment>A saved game&apos;s bots and their difficulties: &quot;3 bots: Hard&quot;, &quot;2 bots: Easy, Hard&quot;.</extracomment>
        <translation>
            <numerusform>%n 个电脑：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimmora::ServerReachabilityCheck</name>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接……</translation>
    </message>
    <message>
        <source>Success: Server Reachable!</source>
        <translation>成功：服务器可以连接！</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>状态码 %1</translation>
    </message>
</context>
</TS>
