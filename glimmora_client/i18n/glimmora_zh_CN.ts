<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BotSetupDialog</name>
    <message>
        <source>单人游戏设置</source>
        <translation>单人游戏设置</translation>
    </message>
    <message>
        <source>电脑数量</source>
        <translation>电脑数量</translation>
    </message>
    <message>
        <source>电脑难度</source>
        <translation>电脑难度</translation>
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
        <source>默认</source>
        <translation>默认</translation>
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
</context>
<context>
    <name>glimmora::GamePageState</name>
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
        <source>Invalid URL: %1</source>
        <translation>无效的地址：%1</translation>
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
</context>
<context>
    <name>glimmora::ServerConnectionTest</name>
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
