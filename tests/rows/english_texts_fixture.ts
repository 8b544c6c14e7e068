<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tool/report</name>
    <message>
        <source>記号</source>
        <translation>C:\path\x41 &quot;quoted&quot; ??= &apos;a&apos; &amp; &lt;b&gt;</translation>
    </message>
    <message>
        <source>二行
  の文</source>
        <translation>  two
  lines  </translation>
    </message>
    <message>
        <source>タブ&#9;区切り</source>
        <translation>tab&#9;separated</translation>
    </message>
    <message>
        <source>呼び径×%1（%2）</source>
        <translation>%1 × diameter (%2)…</translation>
    </message>
    <message>
        <source>書きかけ</source>
        <translation type="unfinished">written, not yet marked done</translation>
    </message>
    <message>
        <source>消えた文</source>
        <translation type="vanished"></translation>
    </message>
</context>
<context>
    <name>tool/help</name>
    <message>
        <source>記号</source>
        <translation>the same source in another context</translation>
    </message>
</context>
<context>
    <name>Exact</name>
    <message>
        <source>正確</source>
        <translation>exact</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>窓だけ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
