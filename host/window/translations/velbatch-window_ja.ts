<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>パラメーター ファイル</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>バッチ ウィンドウ - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>準備完了: パネルで作業してから、バッチを実行してください。</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>%1 ため、このコマンドはジョブ スクリプトに書けません。実行したとおりにジョブを保存することはできません。</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>パラメーター ファイルは書き込まれませんでした。理由はステータス バーと出力に表示されています。</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>パラメーター ファイルは標準出力に書き込まれました (--output -)。</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>ドロップしたフォルダーには、ファイル選択ボックスのフィルターに合うファイルがありません。</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>ジョブ スクリプトを開く</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>ジョブ スクリプト (*.job);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>ジョブの保存</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>ジョブ スクリプト (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>ジョブを %1 に書き込めませんでした: %2。存在していて書き込み権限のあるディレクトリ内のパスを選んでください。</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>ジョブを %1 に保存しました。再実行するには: velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>追加するファイル: %1 個 (ドロップしたフォルダー内で、ファイル選択ボックスのフィルターに合うファイルを含む)。一覧に追加しますか?</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>実行したとおりにジョブを保存できないため、何も書き込まれませんでした。ジョブ スクリプトに書けないコマンド: %1 個 (最初のコマンドは %2 ため)。</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <comment>menu bar</comment>
        <translation>ジョブ(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;New job</source>
        <comment>Job menu</comment>
        <translation>新しいジョブ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <comment>Job menu</comment>
        <translation>ジョブ スクリプトを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Recen&amp;t jobs</source>
        <comment>Job menu</comment>
        <translation>最近使ったジョブ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <comment>Job menu</comment>
        <translation>ジョブを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <comment>Job menu</comment>
        <translation>バッチを実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Job menu</comment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu bar</comment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Edit menu</comment>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Left out, as they cannot be read or added:</source>
        <translation>読み取れないか追加できないため、次は除外されました:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>The dropped files cannot be added.</source>
        <translation>ドロップされたファイルは追加できません。</translation>
    </message>
    <message>
        <source>Files to add: %1. Add them to the list?</source>
        <translation>追加するファイル: %1。一覧に追加しますか?</translation>
    </message>
    <message>
        <source>The drop was cancelled: nothing was added.</source>
        <translation>ドロップは取り消されました。何も追加されていません。</translation>
    </message>
    <message>
        <source>[… and %1 more: the saved job holds the whole command]</source>
        <translation>[… ほか %1 個: 保存したジョブにはコマンド全体が含まれます]</translation>
    </message>
    <message>
        <source>The job has changes that are not saved. Save them first?</source>
        <translation>ジョブに保存されていない変更があります。先に保存しますか?</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>新しいジョブ</translation>
    </message>
    <message>
        <source>A new job</source>
        <translation>新しいジョブ</translation>
    </message>
    <message>
        <source>A new job: work in the panel, then run the batch.</source>
        <translation>新しいジョブ: パネルで作業してから、バッチを実行してください。</translation>
    </message>
    <message>
        <source>The job %1</source>
        <translation>ジョブ %1</translation>
    </message>
    <message>
        <source>Opened the job %1</source>
        <translation>ジョブ %1 を開きました</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <comment>Recent jobs menu</comment>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Close the open dialog first.</source>
        <translation>先に開いているダイアログを閉じてください。</translation>
    </message>
    <message>
        <source>No new panel could be made: %1</source>
        <translation>新しいパネルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>The job stopped at %1 when it ran again: %2. It now ends before that command.</source>
        <translation>ジョブは再実行中に %1 で停止しました: %2。ジョブはこのコマンドの前で終わります。</translation>
    </message>
    <message>
        <source>undone:</source>
        <translation>元に戻しました:</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>%1 cannot be added: its name is not UTF-8, and the panel&apos;s texts would turn it into the name of another file; rename the file or its folder</source>
        <translation>%1 は追加できません: 名前が UTF-8 ではなく、パネルのテキストでは別のファイルの名前になってしまいます。ファイルかそのフォルダーの名前を変更してください</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: %2</source>
        <translation>%1 は追加できません: %2</translation>
    </message>
</context>
<context>
    <name>ParametersPane</name>
    <message>
        <source>Parameters file</source>
        <translation>パラメーター ファイル</translation>
    </message>
    <message>
        <source>Open the &amp;file</source>
        <translation>ファイルを開く(&amp;F)</translation>
    </message>
    <message>
        <source>The whole file: %1.</source>
        <translation>ファイル全体: %1。</translation>
    </message>
    <message>
        <source>The first %1 of %2: open the file to see the rest.</source>
        <translation>%2 のうち最初の %1: 残りを見るにはファイルを開いてください。</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>No program of this desktop opened %1. Open it in a text editor of your choice.</source>
        <translation>このデスクトップのプログラムでは %1 を開けませんでした。お好みのテキスト エディターで開いてください。</translation>
    </message>
</context>
</TS>
