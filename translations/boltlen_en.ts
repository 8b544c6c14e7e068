<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>FasteningKinds</name>
    <message>
        <source>六角ナット１種の場合</source>
        <translation>Hex nut (style 1)</translation>
    </message>
    <message>
        <source>最小長さ：余長を3山で計算</source>
        <translation>Minimum: 3 threads beyond the nut</translation>
    </message>
    <message>
        <source>最大長さ：とりあえずダブルナット＋10山で計算</source>
        <translation>Maximum: double nut + 10 threads</translation>
    </message>
    <message>
        <source>  L2 (mm)  ネジ部</source>
        <translation>  L2 (mm)  thread</translation>
    </message>
    <message>
        <source>  L3 (mm)  最小</source>
        <translation>  L3 (mm)  min.</translation>
    </message>
    <message>
        <source> 六角袋ナット  ３形の場合</source>
        <translation> Cap nut  (style 3)</translation>
    </message>
    <message>
        <source>最小長さ：ネジ部引掛りを3山で計算</source>
        <translation>Minimum: 3 threads engaged</translation>
    </message>
    <message>
        <source>最大長さ：袋ナットの深さで決定</source>
        <translation>Maximum: set by the cap nut&apos;s depth</translation>
    </message>
    <message>
        <source>  L3 (mm)  最大</source>
        <translation>  L3 (mm)  max.</translation>
    </message>
    <message>
        <source>カットアンカーの場合</source>
        <translation>Cut anchor</translation>
    </message>
    <message>
        <source>最小長さ：ネジ部引掛りを6山で計算</source>
        <translation>Minimum: 6 threads engaged</translation>
    </message>
    <message>
        <source>最大長さ：カットアンカーネジ長さ＋10山で計算</source>
        <translation>Maximum: anchor thread length + 10 threads</translation>
    </message>
    <message>
        <source>めねじ（タップ穴）の場合</source>
        <translation>Tapped hole</translation>
    </message>
    <message>
        <source>めねじ深さ</source>
        <translation>Thread depth</translation>
    </message>
    <message>
        <source>ねじ込み長さ</source>
        <translation>Engagement</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>このサイズのカットアンカーはありません。</source>
        <translation>No cut anchor in this size.</translation>
    </message>
</context>
</TS>
