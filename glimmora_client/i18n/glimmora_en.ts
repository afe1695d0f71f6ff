<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BotSetupDialog</name>
    <message>
        <source>单人游戏设置</source>
        <translation>Single Player Setup</translation>
    </message>
    <message>
        <source>电脑数量</source>
        <translation>Number of Bots</translation>
    </message>
    <message>
        <source>电脑难度</source>
        <translation>Bot Difficulty</translation>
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
        <source>默认</source>
        <translation>Default</translation>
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
</context>
<context>
    <name>glimmora::GamePageState</name>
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
        <source>Invalid URL: %1</source>
        <translation>Invalid URL: %1</translation>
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
</context>
<context>
    <name>glimmora::ServerConnectionTest</name>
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
