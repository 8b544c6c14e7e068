<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;ボルト長さ計算&#x3000;バージョン %1&lt;/h3&gt;&lt;p&gt;六角ナット１種・袋ナット３形・カットアンカーで締結するボルトの長さを計算します。&lt;/p&gt;&lt;p&gt;MIT License で提供しています。&lt;/p&gt;&lt;p&gt;Qt %2（LGPL v3）を使用しています。&lt;br&gt;日本語の表示には IPA フォント（IPA Font License Agreement v1.0）を使用しています。&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Bolt Length Calculator  version %1&lt;/h3&gt;&lt;p&gt;Works out how long a bolt must be when it is fastened with a hex nut type 1, a cap nut type 3 or a cut anchor.&lt;/p&gt;&lt;p&gt;Provided under the MIT License.&lt;/p&gt;&lt;p&gt;Uses Qt %2 (LGPL v3).&lt;br&gt;Japanese text is shown in the IPA fonts (IPA Font License Agreement v1.0).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ボルト長さ計算</source>
        <translation>Bolt Length Calculator</translation>
    </message>
</context>
<context>
    <name>FasteningKinds</name>
    <message>
        <source>六角ナット１種の場合</source>
        <translation>Hex nut type&#xa0;1</translation>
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
        <translation>Cap nut type&#xa0;3</translation>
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
        <translation>Maximum: anchor thread + 10 threads</translation>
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
    <name>Form入力1</name>
    <message>
        <source>ボルト長さ計算</source>
        <translation>Bolt Length Calculator</translation>
    </message>
    <message>
        <source>もふらん くん</source>
        <translation>Mofuran-kun</translation>
    </message>
    <message>
        <source>簡単</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ボルト 長さ 設計</source>
        <translation>Bolt Length</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>（ぱぴとろ）</source>
        <translation>(Papitoro)</translation>
    </message>
    <message>
        <source>ナット種類を選択&#x3000;（図をクリック）</source>
        <translation>Choose the fastening  (click a drawing)</translation>
    </message>
    <message>
        <source>六角ナット１種</source>
        <translation>Hex nut type 1</translation>
    </message>
    <message>
        <source>袋ナット３形</source>
        <translation>Cap nut type 3</translation>
    </message>
    <message>
        <source>カットアンカー</source>
        <translation>Cut anchor</translation>
    </message>
    <message>
        <source>締める厚さ 1 (mm)</source>
        <translation>Plate 1 (mm)</translation>
    </message>
    <message>
        <source>締める厚さ 2 (mm)</source>
        <translation>Plate 2 (mm)</translation>
    </message>
    <message>
        <source>締める厚さ 3(mm)</source>
        <translation>Plate 3 (mm)</translation>
    </message>
    <message>
        <source>締める厚さ計</source>
        <translation>Plates total</translation>
    </message>
    <message>
        <source>←入力</source>
        <translation>←Enter</translation>
    </message>
    <message>
        <source>．</source>
        <translation>.</translation>
    </message>
    <message>
        <source>ボルトサイズ</source>
        <translation>Bolt size</translation>
    </message>
    <message>
        <source>ピッチ並目</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>平W 枚数</source>
        <translation>Flat washers</translation>
    </message>
    <message>
        <source>スプリング W 枚数</source>
        <translation>Spring washers</translation>
    </message>
    <message>
        <source>平W厚/枚  mm</source>
        <translation>Flat W thk  mm</translation>
    </message>
    <message>
        <source>SW厚/枚  mm</source>
        <translation>SW thk  mm</translation>
    </message>
    <message>
        <source>平W厚合計  mm</source>
        <translation>Flat W total  mm</translation>
    </message>
    <message>
        <source>SW厚合計  mm</source>
        <translation>SW total  mm</translation>
    </message>
    <message>
        <source>平＋SW厚合計  mm</source>
        <translation>Flat + SW total  mm</translation>
    </message>
    <message>
        <source>ボルトの長さ</source>
        <translation>Bolt length</translation>
    </message>
    <message>
        <source>最小長さ</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>最大長さ</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>～</source>
        <translation>–</translation>
    </message>
    <message>
        <source>最小長さ：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>最大長さ：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>  L2 (mm)  ネジ部</source>
        <translation>  L2 (mm)  thread</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>おわり</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>締める厚さ 3 (mm)</source>
        <translation>Plate 3 (mm)</translation>
    </message>
    <message>
        <source>締める厚さ計 (mm)</source>
        <translation>Plates total (mm)</translation>
    </message>
    <message>
        <source>テンキーの表示</source>
        <translation>Keypad display</translation>
    </message>
    <message>
        <source>テンキーのクリア</source>
        <translation>Keypad clear</translation>
    </message>
    <message>
        <source>テンキーの一字消去</source>
        <translation>Keypad backspace</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>厚さ欄へ入力</source>
        <translation>Enter into the plate field</translation>
    </message>
    <message>
        <source>ピッチ並目 (mm)</source>
        <translation>Coarse pitch (mm)</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>平W厚/枚 (mm)</source>
        <translation>Flat washer thickness (mm)</translation>
    </message>
    <message>
        <source>SW厚/枚 (mm)</source>
        <translation>Spring washer thickness (mm)</translation>
    </message>
    <message>
        <source>平W厚合計 (mm)</source>
        <translation>Flat washers total (mm)</translation>
    </message>
    <message>
        <source>SW厚合計 (mm)</source>
        <translation>Spring washers total (mm)</translation>
    </message>
    <message>
        <source>平＋SW厚合計 (mm)</source>
        <translation>All washers total (mm)</translation>
    </message>
    <message>
        <source>L1 (mm)</source>
        <translation>L1 (mm)</translation>
    </message>
    <message>
        <source>L2 (mm) ネジ部</source>
        <translation>L2 (mm) thread</translation>
    </message>
    <message>
        <source>L3 (mm)</source>
        <translation>L3 (mm)</translation>
    </message>
    <message>
        <source>最小長さ (mm)</source>
        <translation>Minimum length (mm)</translation>
    </message>
    <message>
        <source>最大長さ (mm)</source>
        <translation>Maximum length (mm)</translation>
    </message>
    <message>
        <source>ナット種類</source>
        <translation>Fastening kind</translation>
    </message>
    <message>
        <source>六角ナット１種の図</source>
        <translation>Hex nut drawing</translation>
    </message>
    <message>
        <source>袋ナット３形の図</source>
        <translation>Cap nut drawing</translation>
    </message>
    <message>
        <source>カットアンカーの図</source>
        <translation>Cut anchor drawing</translation>
    </message>
    <message>
        <source>締める厚さ 1 2 3 の図</source>
        <translation>Plates 1 2 3 drawing</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between stock lengths</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <comment>lengths and their thread form</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>範囲内に規格品のボルトなし（受注生産）</source>
        <translation>No standard bolt in range (made to order)</translation>
    </message>
    <message>
        <source>&#x3000;最小長さ未満の最長：%1</source>
        <translation>   Longest below minimum: %1</translation>
    </message>
    <message>
        <source>&#x3000;最小長さを超える最短：%1</source>
        <translation>   Shortest above minimum: %1</translation>
    </message>
    <message>
        <source>推奨：%1&#x3000;規格長さ：%2</source>
        <translation>Recommended: %1   Stock lengths: %2</translation>
    </message>
    <message>
        <source>／</source>
        <comment>between runs of one form</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>&#x3000;袋ナットへのねじ込みが浅くなります</source>
        <translation>   The cap nut is not fully engaged</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>このサイズのカットアンカーはありません。</source>
        <translation>No cut anchor in this size.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>長</source>
        <translation>L</translation>
    </message>
    <message>
        <source>さ</source>
        <translation></translation>
    </message>
    <message>
        <source>平ワッシャー</source>
        <translation>Flat washer</translation>
    </message>
    <message>
        <source>スプリングワッシャー</source>
        <translation>Spring washer</translation>
    </message>
    <message>
        <source>余長</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>螺子長計算器</source>
        <translation>Bolt Length Calculator</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷できませんでした。（%1 部印刷済み）</source>
        <translation>Could not print (copies printed: %1).</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Please Click Mouse</source>
        <translation>Click to start</translation>
    </message>
    <message>
        <source>I am boku</source>
        <translation>About</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>opening</translation>
    </message>
</context>
<context>
    <name>StockLengths</name>
    <message>
        <source>全ねじ</source>
        <translation>fully threaded</translation>
    </message>
    <message>
        <source>半ねじ</source>
        <translation>part-threaded</translation>
    </message>
    <message>
        <source>全ねじ・半ねじ</source>
        <translation>fully or part-threaded</translation>
    </message>
</context>
<context>
    <name>TappedHole</name>
    <message>
        <source>最小長さ：ねじ込み長さ（指定値）で計算</source>
        <translation>Minimum: with the given engagement</translation>
    </message>
    <message>
        <source>最小長さ：ねじ込み長さ＝呼び径×%1（%2）で計算</source>
        <translation>Minimum: engagement = %1 x diameter (%2)</translation>
    </message>
    <message>
        <source>最大長さ：めねじ深さまで</source>
        <translation>Maximum: up to the thread depth</translation>
    </message>
    <message>
        <source>最大長さ：めねじ深さの指定なし</source>
        <translation>Maximum: no thread depth given</translation>
    </message>
    <message>
        <source>鋼</source>
        <translation>steel</translation>
    </message>
    <message>
        <source>鋳鉄</source>
        <translation>cast iron</translation>
    </message>
    <message>
        <source>アルミニウム合金</source>
        <translation>aluminium alloy</translation>
    </message>
    <message>
        <source>めねじ深さがねじ込み長さより浅いです。</source>
        <translation>The thread depth is shallower than the engagement.</translation>
    </message>
</context>
<context>
    <name>boltlen-calc/help</name>
    <message>
        <source>boltlen-calc: the bolt length calculation of the window, for one joint or a whole bolt list.
ボルト長さ計算: 締める板厚・座金・ナット種類から必要なボルト長さを計算します。</source>
        <translation>boltlen-calc: the bolt length calculation of the window, for one joint or a whole bolt list.
Bolt length calculation: the length of bolt that the plates, washers and nut kind need.</translation>
    </message>
    <message>
        <source>Tapped hole (--kind tapped, めねじ（タップ穴）): the bolt passes through the plates and the
washers and is screwed into a tapped part, which is not one of the plates. The thread
engagement (ねじ込み長さ, L3) is the nominal diameter times 1.0 for steel, 1.5 for cast-iron
or 2.0 for aluminium, or --engagement; the minimum length is L1 plus the engagement. With
--thread-depth (めねじ深さ, L2: the usable full thread; for a part tapped through, its
thickness) the maximum length is L1 plus the depth; a depth shallower than the engagement
gives the message {tooShallowMessage} and no lengths. Without it there is no
maximum, and the recommended length is the shortest stock length at or above the minimum.
Engagement and depth are mm above 0. --material, --engagement and --thread-depth go with
--kind tapped only.</source>
        <translation>Tapped hole (--kind tapped): the bolt passes through the plates and the washers and is
screwed into a tapped part, which is not one of the plates. The thread engagement
(Engagement, L3) is the nominal diameter times 1.0 for steel, 1.5 for cast-iron or 2.0 for
aluminium, or --engagement; the minimum length is L1 plus the engagement. With --thread-depth
(Thread depth, L2: the usable full thread; for a part tapped through, its thickness) the
maximum length is L1 plus the depth; a depth shallower than the engagement gives the message
&quot;{tooShallowMessage}&quot; and no lengths. Without
it there is no maximum, and the recommended length is the shortest stock length at or above
the minimum. Engagement and depth are mm above 0. --material, --engagement and --thread-depth
go with --kind tapped only.</translation>
    </message>
    <message>
        <source>hex (六角ナット１種, default), cap (袋ナット３形), anchor (カットアンカー) or tapped (めねじ)</source>
        <translation>hex (hex nut type 1, default), cap (cap nut type 3), anchor (cut anchor) or tapped (tapped hole)</translation>
    </message>
    <message>
        <source>Output: the window&apos;s results under its Japanese captions, then the stock lengths between
the minimum and the maximum length and the recommended one, the shortest (for a cap nut the
shortest that fills its height), each with its form: fully threaded (ISO 4017 / JIS B 1180,
全ねじ) or part-threaded (ISO 4014 / JIS B 1180, 半ねじ). A length is a stock length only
within its size&apos;s range of the form, and a part-threaded one only when its thread (ISO 888)
runs out within the grip, so that the nut meets full thread. With none in range the report
says so and names the nearest below and above. With --format json: one object with
total_thickness, flat_washer_total, spring_washer_total, washer_total, l1, l2, l3, min_length,
max_length, message, recommended_length, stock_lengths ([{&quot;length&quot;, &quot;fully_threaded&quot;,
&quot;thread&quot;}]), shortest_stock_length_above_minimum and longest_stock_length_below_minimum (the
nearest stock lengths, set only when none lies in the range) and recommended_thread (&quot;full&quot;,
&quot;part&quot; or &quot;full-or-part&quot;); a result the window leaves empty is null; a tapped hole adds
material and engagement_factor (null for a given engagement). For a size without a cut anchor
the message reads {noAnchorMessage} and the lengths are left out.</source>
        <translation>Output: the window&apos;s results under their English captions, then the stock lengths between
the minimum and the maximum length and the recommended one, the shortest (for a cap nut the
shortest that fills its height), each with its form: fully threaded (ISO 4017 / JIS B 1180) or
part-threaded (ISO 4014 / JIS B 1180). A length is a stock length only
within its size&apos;s range of the form, and a part-threaded one only when its thread (ISO 888)
runs out within the grip, so that the nut meets full thread. With none in range the report
says so and names the nearest below and above. With --format json: one object with
total_thickness, flat_washer_total, spring_washer_total, washer_total, l1, l2, l3, min_length,
max_length, message, recommended_length, stock_lengths ([{&quot;length&quot;, &quot;fully_threaded&quot;,
&quot;thread&quot;}]), shortest_stock_length_above_minimum and longest_stock_length_below_minimum (the
nearest stock lengths, set only when none lies in the range) and recommended_thread (&quot;full&quot;,
&quot;part&quot; or &quot;full-or-part&quot;); a result the window leaves empty is null; a tapped hole adds
material and engagement_factor (null for a given engagement). For a size without a cut anchor
the report says &quot;{noAnchorMessage}&quot; and leaves the lengths out. JSON and bolt lists
do not change with the language: their message is the program&apos;s original Japanese text.</translation>
    </message>
</context>
<context>
    <name>boltlen-calc/report</name>
    <message>
        <source>ボルトサイズ</source>
        <translation>Bolt size</translation>
    </message>
    <message>
        <source>ピッチ並目</source>
        <translation>Coarse pitch (mm)</translation>
    </message>
    <message>
        <source>締める厚さ 1 (mm)</source>
        <translation>Plate 1 (mm)</translation>
    </message>
    <message>
        <source>締める厚さ 2 (mm)</source>
        <translation>Plate 2 (mm)</translation>
    </message>
    <message>
        <source>締める厚さ 3(mm)</source>
        <translation>Plate 3 (mm)</translation>
    </message>
    <message>
        <source>平W 枚数</source>
        <translation>Flat washer count</translation>
    </message>
    <message>
        <source>平W厚/枚  mm</source>
        <translation>Flat washer thickness (mm)</translation>
    </message>
    <message>
        <source>スプリング W 枚数</source>
        <translation>Spring washer count</translation>
    </message>
    <message>
        <source>SW厚/枚  mm</source>
        <translation>Spring washer thickness (mm)</translation>
    </message>
    <message>
        <source>締める厚さ計</source>
        <translation>Clamped thickness (mm)</translation>
    </message>
    <message>
        <source>平W厚合計  mm</source>
        <translation>Flat washers total (mm)</translation>
    </message>
    <message>
        <source>SW厚合計  mm</source>
        <translation>Spring washers total (mm)</translation>
    </message>
    <message>
        <source>平＋SW厚合計  mm</source>
        <translation>Washers total (mm)</translation>
    </message>
    <message>
        <source>最小長さ</source>
        <translation>Minimum length</translation>
    </message>
    <message>
        <source>最大長さ</source>
        <translation>Maximum length</translation>
    </message>
    <message>
        <source>推奨長さ</source>
        <translation>Recommended length</translation>
    </message>
    <message>
        <source>規格長さ</source>
        <translation>Stock lengths</translation>
    </message>
    <message>
        <source>最小長さを超える最短</source>
        <translation>Shortest above minimum</translation>
    </message>
    <message>
        <source>最小長さ未満の最長</source>
        <translation>Longest below minimum</translation>
    </message>
    <message>
        <source>範囲内に規格品のボルトなし（受注生産）</source>
        <translation>No standard bolt in range (made to order)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>袋ナットの高さまでねじ込める規格長さが範囲内になく、推奨長さではねじ込みが浅くなります</source>
        <translation>No stock length in range fills the cap nut: at the recommended length it is not fully engaged</translation>
    </message>
</context>
</TS>
