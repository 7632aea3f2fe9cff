<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>参数文件</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>批处理窗口 - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>就绪：在面板中完成设置，然后运行批处理。</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>作业(&amp;J)</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <translation>运行批处理(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <translation>打开作业脚本(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <translation>保存作业(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>作业脚本无法容纳此命令，因为 %1：无法按运行时的样子保存作业。</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>未写入参数文件：原因见状态栏和输出。</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>参数文件已写入标准输出（--output -）。</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>拖放的文件夹中没有符合文件选择框筛选器的文件。</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>打开作业脚本</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>作业脚本 (*.job);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>保存作业</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>作业脚本 (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>无法将作业写入 %1：%2。请选择一个已存在且您有写入权限的目录中的路径。</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>作业已保存为 %1；重新运行：velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>要添加的文件：%1 个（包括拖放的文件夹中符合文件选择框筛选器的文件）。是否添加到列表？</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>无法按运行时的样子保存作业，因此未写入任何内容。作业脚本无法容纳的命令：%1 条（第一条，因为 %2）。</translation>
    </message>
</context>
</TS>
